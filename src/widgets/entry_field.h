#pragma once

#include <QColor>
#include <QLineEdit>
#include <QStaticText>
#include <optional>

// The number field of an entry box. A page shows up to a hundred of them; the line edit lays its
// text out again and draws its frame through the style sheet at every paint, which made them the
// costliest part of showing the EQ page. While the field waits unfocused with a value that fits, it
// draws the same pixels itself: its frame, its background and the text laid out once. Focused,
// selected, empty or scrolled, the line edit draws as always. The frame's colour comes from the
// theme ("qproperty-frameColor"); without it the line edit always draws.
class EntryField : public QLineEdit {
    Q_OBJECT
    Q_PROPERTY(QColor frameColor READ frameColor WRITE setFrameColor)

public:
    explicit EntryField(QWidget* parent = nullptr);

    QColor frameColor() const { return _frameColor; }
    void setFrameColor(const QColor& color);
    // Whether the next paint draws the field itself rather than through the line edit.
    bool drawsItself() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    struct Layout {
        QString text;
        QPoint topLeft;
        QStaticText glyphs;
        bool fits = false;
    };
    const Layout& _layout() const;
    void _forget() { _cached.reset(); }

    QColor _frameColor;
    mutable std::optional<Layout> _cached;
};
