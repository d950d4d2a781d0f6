#pragma once

#include <QLabel>
#include <QTextLayout>
#include <memory>

// A label of one line of plain text that lays its text out once, where the label lays it out at
// every paint: a page shows a hundred units and names, and laying out their texts again was a
// good part of showing it. It draws the same pixels at the same place; any other label (rich
// text, selectable, wrapped, several lines, a shortcut, disabled, not fitting) draws as the label
// does.
class RestingLabel : public QLabel {
    Q_OBJECT

public:
    explicit RestingLabel(QWidget* parent = nullptr);

    // Whether the next paint draws the text laid out once rather than through the label.
    bool drawsItself() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Layout {
        QString text;
        QRect area;
        Qt::Alignment alignment;
        std::unique_ptr<QTextLayout> lines;
        QPointF position;
        bool fits = false;
    };
    bool _isPlainLine() const;
    const Layout& _layout() const;

    mutable Layout _cached;
};
