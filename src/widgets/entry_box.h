#pragma once

#include <functional>
#include <optional>

#include <QWidget>

#include "widgets/typed_limit.h"
#include "widgets/unit_field.h"

class QHBoxLayout;
class QPainter;
class QVBoxLayout;
class QLineEdit;

// The behaviour every numeric entry box shares: the value shown with a fixed number of decimals
// and all selected; any number may be typed, and what is committed is held within the range with a
// message that says so; Up and Down step within the range; Left and Right move to the neighbouring
// box; the wheel steps and stays within the range; Enter normalises and moves on to the next box
// of the same kind beside it (the last box of a row lets the focus go, never on to another row or
// channel); Escape drops what was typed and lets the focus go; leaving the box normalises and
// reports a real change. The owner stores what is reported and sets the value back; the box keeps
// no value of its own beyond the text being typed.
class EntryBox : public QWidget {
    Q_OBJECT

public:
    struct Rules {
        double step = 1;
        double min = 0;
        double max = 0;
        int decimals = 0;
        QString hint;
        // What the box holds and its unit, for the message that a typed value was held at a
        // limit or was no number.
        std::function<QString()> quantity;
        QString unit;
        // The text a typed value becomes when the box is left or Enter is pressed.
        std::function<double(double)> normalise;
        // Two values are the same change when these are equal (for example the value x 100 cut
        // to an integer).
        std::function<long long(double)> identity;
        // An empty text puts the value back instead of counting as 0: a band box must never
        // commit 0 dB because its text was erased.
        bool emptyKeepsValue = false;
    };

    EntryBox(Rules rules, QWidget* parent = nullptr);

    // Shows `value`, as the owner does after every change.
    void setValue(double value);
    double value() const { return _value; }
    void setOnChanged(std::function<void(double)> onChanged) { _onChanged = std::move(onChanged); }
    void setBoxEnabled(bool enabled);
    QLineEdit* field() const { return _field; }
    // The unit below the field ("dB", "Hz", "Q"), or none. The box draws it: a label of its own
    // under each of the EQ page's 108 band boxes made showing, hiding and painting the page a
    // fifth dearer, for a word that never changes.
    void setUnitBelow(const QString& unit);
    // The unit inside the field, after the number.
    void setSuffix(const QString& unit);

    // Where the box edits one cell of a row at a time, moving along the row is its owner's:
    // `move(forward)` commits, puts the box over the next cell and says whether there was one.
    void setMoveAlong(std::function<bool(bool forward)> move) { _moveAlong = std::move(move); }
    // Commits what was typed, as leaving the box does.
    void commit() { commitLeaving(); }
    // Draws the unit below the field within `area`, as the box shows it.
    void paintUnit(QPainter& painter, const QRect& area) const;

    QString format(double value) const;
    const Rules& rules() const { return _rules; }
    // A wheel notch up (1) or down (-1) from `from`, held within the range.
    double wheelStepped(double from, int direction) const;
    // The number typed; an empty text counts as 0 unless the rules keep the value. None for a
    // text that is no number.
    std::optional<double> parse() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    // Arrow keys; a box may report steps differently (through its own channel).
    virtual void stepBy(int direction);
    virtual void wheelStep(int direction);
    virtual void commitLeaving();
    virtual void commitEnter();
    void report(double value);
    // What the text commits, shown as it is taken; none when the text is no number, which then
    // gives way to the value shown before (saying why when something was typed).
    std::optional<double> commitText();
    // Places `before` and `after` (step buttons) on the two sides of the field.
    void addSides(QWidget* before, QWidget* after);
    // Adds `widget` below the field.
    void addBelow(QWidget* widget);
    // Moves the keyboard focus to the next (or previous) widget that takes it.
    void moveFocus(bool forward);
    // After Enter: on to the next box of this kind in the same row; false when there is none.
    bool moveAlongRow();

private:
    QFont _unitFont() const;
    // A typed number as the box commits it: held within the range (saying so), then normalised.
    double _committed(double typed) const;
    // The next (or previous) widget that takes the focus.
    QWidget* _neighbour(bool forward) const;

    Rules _rules;
    TypedLimit _limit;
    UnitField* _field;
    QHBoxLayout* _row;
    QVBoxLayout* _column;
    QString _unit;
    double _value = 0;
    std::function<void(double)> _onChanged;
    std::function<bool(bool)> _moveAlong;
};
