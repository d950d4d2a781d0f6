#pragma once

#include <QLineEdit>
#include <QTextLayout>
#include <memory>
#include <optional>

// A line edit that, at rest (unfocused, nothing selected, its text fitting), draws its text laid
// out once, at the very place the line edit would, over the frame a subclass draws. The line edit
// lays its text out again at every paint, which made a page of a hundred fields the costliest to
// show. Focused, selected, empty or scrolled, the line edit draws as always.
class RestingLineEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit RestingLineEdit(QWidget* parent = nullptr);

    // Whether the next paint draws the field at rest rather than through the line edit.
    bool drawsItself() const;

protected:
    // Whether the field may rest at all (a field being edited may not).
    virtual bool canRest() const { return true; }
    // The frame and background beneath the text: the style's, unless a subclass knows faster.
    virtual void drawRestingFrame(QPainter& painter) const;

    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    struct Layout {
        QString text;
        QPoint topLeft;
        std::unique_ptr<QTextLayout> lines;
        bool fits = false;
    };
    const Layout& _layout() const;

    mutable std::optional<Layout> _cached;
};
