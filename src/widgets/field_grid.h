#pragma once

#include <functional>
#include <optional>
#include <vector>

#include <QPixmap>
#include <QWidget>

class EntryBox;
class QLineEdit;

// Rows of numbers drawn as fields, edited one cell at a time: each row has one entry box that
// stands in for whichever of its cells is being edited, with that row's rules, keys and look.
// The EQ page's 108 band boxes as widgets of their own made every switch to or from the page
// show, hide and paint some 220 widgets more; drawn here they are one.
//
// A click or the keyboard focus puts a row's box over a cell; arrow keys, Tab and Enter move it
// along the row as they moved from box to box; the wheel steps the cell under the pointer.
class FieldGrid : public QWidget {
    Q_OBJECT

public:
    struct Cell {
        int row = 0;
        int column = 0;
        bool operator==(const Cell&) const = default;
    };

    // `editors` (one a row, taken as children) with `columns` cells each.
    FieldGrid(std::vector<EntryBox*> editors, int columns, QWidget* parent = nullptr);
    ~FieldGrid() override;

    void setValue(Cell cell, double value);
    double value(Cell cell) const;
    // What the cell shows.
    QString text(Cell cell) const;
    // A column that is off draws its cells as not usable and takes no edits.
    void setColumnEnabled(int column, bool enabled);
    bool isColumnEnabled(int column) const;
    void setOnChanged(std::function<void(Cell, double)> onChanged) {
        _onChanged = std::move(onChanged);
    }

    // Puts the cell's row box over it with the focus, as a click does, and gives its field.
    QLineEdit* edit(Cell cell);
    std::optional<Cell> editing() const { return _editing; }
    int rows() const { return static_cast<int>(_editors.size()); }
    int columns() const { return _columns; }
    QRect cellRect(Cell cell) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    std::optional<Cell> _cellAt(QPoint point) const;
    // The next usable cell along `cell`'s row, if any.
    std::optional<Cell> _along(Cell cell, bool forward) const;
    // Commits the cell being edited and moves its box to the next usable cell along the row;
    // false at the row's end.
    bool _moveAlong(bool forward);
    void _place(Cell cell);
    void _stopEditing();
    void _paintCell(QPainter& painter, Cell cell, int fieldHeight) const;
    // Draws the cells that changed into the kept picture, every cell when its size or pixel
    // ratio is not the grid's.
    void _updatePicture();
    // Marks a cell, or every cell, to be drawn into the picture again and asks for a paint.
    void _redraw(Cell cell);
    void _redrawAll();
    std::size_t _at(Cell cell) const;

    std::vector<EntryBox*> _editors;
    int _columns;
    std::vector<double> _values;
    std::vector<bool> _enabled;
    // The column each row's box stands for.
    std::vector<int> _editorColumns;
    std::optional<Cell> _editing;
    std::function<void(Cell, double)> _onChanged;
    // The cells as last drawn, and which of them changed since. Drawn anew at every paint, the
    // 108 numbers and units were a quarter of a click on the EQ page's tab (3.6 of 13 million
    // instructions); showing the page again now copies them.
    QPixmap _picture;
    std::vector<bool> _stale;
};
