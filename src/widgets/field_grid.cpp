/*
 * Edits a table of numbers with one EntryBox per row, placed over a single cell at a time, while
 * every other cell is drawn into a cached pixmap made to look like a resting box. Values live in
 * the grid in row-major order. A box's report and a wheel notch over a cell each go to the owner's
 * change handler with the cell, and the owner stores the value back through setValue. Tab into the
 * grid places the box, Tab or Enter moves it along the row through enabled columns, and once the
 * focus leaves for good a queued check hides the box and lets the grid take the focus again.
 */
#include "widgets/field_grid.h"

#include <QFocusEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionFrame>
#include <QWheelEvent>
#include <algorithm>

#include "widgets/entry_box.h"

namespace {

// Between two rows of cells.
constexpr int rowSpacing = 4;

}  // namespace

// Each row's box is reparented, hidden and wired: the grid watches its field's loss of focus and
// takes over its moves along the row.
FieldGrid::FieldGrid(std::vector<EntryBox*> editors, int columns, QWidget* parent)
    : QWidget(parent),
      _editors(std::move(editors)),
      _columns(columns),
      _values(_editors.size() * static_cast<std::size_t>(columns), 0.0),
      _enabled(static_cast<std::size_t>(columns), true),
      _editorColumns(_editors.size(), 0),
      _stale(_values.size(), true) {
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    for (int row = 0; row < rows(); ++row) {
        auto* editor = _editors[static_cast<std::size_t>(row)];
        editor->setParent(this);
        editor->hide();
        editor->field()->installEventFilter(this);
        // A box reports for the cell it stands for, which the click that takes it elsewhere may
        // already have changed.
        editor->setOnChanged([this, row](double value) {
            if (_onChanged) {
                _onChanged({row, _editorColumns[static_cast<std::size_t>(row)]}, value);
            }
        });
        editor->setMoveAlong([this](bool forward) { return _moveAlong(forward); });
    }
}

// The boxes outlive the grid's own parts (its parent class deletes them), and a box with the
// focus commits as it goes: what it would report then has no grid to go to.
FieldGrid::~FieldGrid() {
    for (auto* editor : _editors) {
        editor->setOnChanged({});
        editor->setMoveAlong({});
    }
}

// Row-major order: with 3 columns, cell {1, 2} is at index 1 x 3 + 2 = 5.
std::size_t FieldGrid::_at(Cell cell) const {
    return static_cast<std::size_t>(cell.row * _columns + cell.column);
}

double FieldGrid::value(Cell cell) const {
    return _values[_at(cell)];
}

QString FieldGrid::text(Cell cell) const {
    return _editors[static_cast<std::size_t>(cell.row)]->format(value(cell));
}

// The box is updated only when it stands over this very cell; the cached picture is redrawn either
// way.
void FieldGrid::setValue(Cell cell, double value) {
    _values[_at(cell)] = value;
    auto* editor = _editors[static_cast<std::size_t>(cell.row)];
    if (_editing && _editing->row == cell.row &&
        _editorColumns[static_cast<std::size_t>(cell.row)] == cell.column) {
        editor->setValue(value);
    }
    _redraw(cell);
}

void FieldGrid::setColumnEnabled(int column, bool enabled) {
    _enabled[static_cast<std::size_t>(column)] = enabled;
    // An edit in a column being disabled is ended, committing first if its field holds the focus.
    if (!enabled && _editing && _editing->column == column) {
        _stopEditing();
    }
    for (int row = 0; row < rows(); ++row) {
        _redraw({row, column});
    }
}

bool FieldGrid::isColumnEnabled(int column) const {
    return _enabled[static_cast<std::size_t>(column)];
}

QRect FieldGrid::cellRect(Cell cell) const {
    // Columns share the width by integer division: at width 100 with 3 columns the edges fall at
    // 0, 33, 66 and 100, giving widths 33, 33 and 34.
    const int left = width() * cell.column / _columns;
    const int right = width() * (cell.column + 1) / _columns;
    int top = 0;
    // Rows stack at each box's hinted height plus rowSpacing, so rows may differ in height.
    for (int row = 0; row < cell.row; ++row) {
        top += _editors[static_cast<std::size_t>(row)]->sizeHint().height() + rowSpacing;
    }
    const int height = _editors[static_cast<std::size_t>(cell.row)]->sizeHint().height();
    return {left, top, right - left, height};
}

QSize FieldGrid::sizeHint() const {
    int width = 0;
    // Starting at minus one spacing counts the gap only between rows: two rows of 30 give -4 + 34
    // + 34 = 60.
    int height = -rowSpacing;
    for (const auto* editor : _editors) {
        width = std::max(width, editor->sizeHint().width());
        height += editor->sizeHint().height() + rowSpacing;
    }
    return {width * _columns, height};
}

QSize FieldGrid::minimumSizeHint() const {
    int width = 0;
    for (const auto* editor : _editors) {
        width = std::max(width, editor->minimumSizeHint().width());
    }
    // Only the width may shrink; the rows keep their hinted heights.
    return {width * _columns, sizeHint().height()};
}

// None for a point in the gap between rows.
std::optional<FieldGrid::Cell> FieldGrid::_cellAt(QPoint point) const {
    for (int row = 0; row < rows(); ++row) {
        for (int column = 0; column < _columns; ++column) {
            if (cellRect({row, column}).contains(point)) {
                return Cell{row, column};
            }
        }
    }
    return std::nullopt;
}

std::optional<FieldGrid::Cell> FieldGrid::_along(Cell cell, bool forward) const {
    // Steps on from the cell's column, skipping disabled ones; none once the row's end is reached.
    for (int column = cell.column + (forward ? 1 : -1); column >= 0 && column < _columns;
         column += forward ? 1 : -1) {
        if (isColumnEnabled(column)) {
            return Cell{cell.row, column};
        }
    }
    return std::nullopt;
}

bool FieldGrid::_moveAlong(bool forward) {
    if (!_editing) {
        return false;
    }
    // False when nothing is being edited or no enabled cell follows, so the box falls back on its
    // own Enter or Tab handling.
    const auto next = _along(*_editing, forward);
    if (!next) {
        return false;
    }
    // Committing before _place keeps the report on the old cell, since _place overwrites the row's
    // column.
    _editors[static_cast<std::size_t>(_editing->row)]->commit();
    _place(*next);
    return true;
}

QLineEdit* FieldGrid::edit(Cell cell) {
    _place(cell);
    return _editors[static_cast<std::size_t>(cell.row)]->field();
}

void FieldGrid::_place(Cell cell) {
    if (_editing) {
        // The old cell is repainted from the picture, now that the box leaves it.
        update(cellRect(*_editing));
    }
    _editing = cell;
    // While a box edits a cell, Shift+Tab from its first cell goes on to what comes before the
    // grid rather than back into the grid.
    setFocusPolicy(Qt::NoFocus);
    // Stored first, so the value pushed next and any later report belong to the new cell.
    _editorColumns[static_cast<std::size_t>(cell.row)] = cell.column;
    auto* editor = _editors[static_cast<std::size_t>(cell.row)];
    editor->setValue(value(cell));
    editor->setGeometry(cellRect(cell));
    editor->show();
    // Taking the focus here makes a box of another row lose it and commit.
    editor->field()->setFocus(Qt::OtherFocusReason);
    editor->field()->selectAll();
    // The box of another row stays until its field has let the focus go (and committed).
    for (auto* other : _editors) {
        if (other != editor && !other->field()->hasFocus()) {
            other->hide();
        }
    }
}

void FieldGrid::_stopEditing() {
    if (!_editing) {
        return;
    }
    auto* editor = _editors[static_cast<std::size_t>(_editing->row)];
    if (editor->field()->hasFocus()) {
        editor->commit();
    }
    update(cellRect(*_editing));
    _editing.reset();
    // The grid takes the focus again so that Tab can come back into it.
    setFocusPolicy(Qt::StrongFocus);
    for (auto* box : _editors) {
        box->hide();
    }
}

bool FieldGrid::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // A menu over the field or another window keeps the box where it is for the user's
        // return; the box commits as it loses the focus (its own filter runs after this one).
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason) {
            // Queued so the check runs once the focus has settled: a move to another cell of the
            // grid leaves the placed box focused and keeps the edit.
            QMetaObject::invokeMethod(
                this,
                [this] {
                    if (_editing &&
                        !_editors[static_cast<std::size_t>(_editing->row)]->field()->hasFocus()) {
                        _stopEditing();
                    }
                },
                Qt::QueuedConnection);
        }
    }
    return QWidget::eventFilter(watched, event);
}

void FieldGrid::mousePressEvent(QMouseEvent* event) {
    const auto cell = _cellAt(event->position().toPoint());
    if (!cell || !isColumnEnabled(cell->column) || event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    // Within the same row the field keeps the focus, so no loss of focus would commit; the typed
    // text is committed here before the box moves.
    if (_editing && _editing->row == cell->row) {
        _editors[static_cast<std::size_t>(cell->row)]->commit();
    }
    _place(*cell);
}

void FieldGrid::wheelEvent(QWheelEvent* event) {
    const auto cell = _cellAt(event->position().toPoint());
    // Accepted even when nothing changes, so the notch never scrolls what holds the grid.
    if (!cell || !isColumnEnabled(cell->column) || event->angleDelta().y() == 0) {
        event->accept();
        return;
    }
    const auto* editor = _editors[static_cast<std::size_t>(cell->row)];
    const int direction = event->angleDelta().y() > 0 ? 1 : -1;
    // The step starts from the stored value and is clamped by the row's box, without placing the
    // box over the cell.
    if (_onChanged) {
        _onChanged(*cell, editor->wheelStepped(value(*cell), direction));
    }
    event->accept();
}

// Tab from before the grid edits the first usable cell of the first row, Shift+Tab from after it
// the last usable cell of the last row. A click places the box itself.
void FieldGrid::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    const auto reason = event->reason();
    if (reason == Qt::MouseFocusReason || reason == Qt::ActiveWindowFocusReason ||
        reason == Qt::PopupFocusReason) {
        return;
    }
    const bool back = reason == Qt::BacktabFocusReason;
    // One past the end of the row: column -1 going forward makes _along start at 0, and column
    // _columns going back makes it start at the last column.
    const Cell end{back ? rows() - 1 : 0, back ? _columns : -1};
    if (const auto first = _along(end, !back)) {
        _place(*first);
    }
}

void FieldGrid::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (_editing) {
        // Keeps the box over its cell, whose rectangle follows the new width.
        _editors[static_cast<std::size_t>(_editing->row)]->setGeometry(cellRect(*_editing));
    }
}

// What a cell looks like follows the grid's font, palette, style and language.
void FieldGrid::changeEvent(QEvent* event) {
    switch (event->type()) {
        case QEvent::FontChange:
        case QEvent::PaletteChange:
        case QEvent::StyleChange:
        case QEvent::EnabledChange:
        case QEvent::LanguageChange:
            _redrawAll();
            break;
        default:
            break;
    }
    QWidget::changeEvent(event);
}

void FieldGrid::_redraw(Cell cell) {
    _stale[_at(cell)] = true;
    update(cellRect(cell));
}

void FieldGrid::_redrawAll() {
    std::fill(_stale.begin(), _stale.end(), true);
    update();
}

void FieldGrid::paintEvent(QPaintEvent* event) {
    _updatePicture();
    QPainter painter(this);
    auto region = event->region();
    if (_editing) {
        // The edited cell is left to the box above it.
        region -= cellRect(*_editing);
    }
    painter.setClipRegion(region);
    painter.drawPixmap(QPoint(0, 0), _picture);
}

void FieldGrid::_updatePicture() {
    const qreal ratio = devicePixelRatioF();
    // Device pixels: 200 x 60 at ratio 1.5 gives a 300 x 90 pixmap; a new size or ratio starts
    // over with every cell stale.
    const QSize pixels = (QSizeF(size()) * ratio).toSize();
    if (_picture.size() != pixels || _picture.devicePixelRatio() != ratio) {
        _picture = QPixmap(pixels);
        _picture.setDevicePixelRatio(ratio);
        _picture.fill(Qt::transparent);
        std::fill(_stale.begin(), _stale.end(), true);
    }
    // When nothing is stale, the picture is reused as it is.
    if (std::none_of(_stale.begin(), _stale.end(), [](bool stale) { return stale; })) {
        return;
    }
    QPainter painter(&_picture);
    for (int row = 0; row < rows(); ++row) {
        // The field takes its own hinted height at the top of the cell; the rest below is for the
        // unit.
        const int fieldHeight =
            _editors[static_cast<std::size_t>(row)]->field()->sizeHint().height();
        for (int column = 0; column < _columns; ++column) {
            const Cell cell{row, column};
            if (!_stale[_at(cell)]) {
                continue;
            }
            _stale[_at(cell)] = false;
            // Source mode replaces the old pixels with transparency rather than blending over
            // them; normal blending returns for the cell's own painting.
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            painter.fillRect(cellRect(cell), Qt::transparent);
            painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
            _paintCell(painter, cell, fieldHeight);
        }
    }
}

// A cell at rest looks as its row's box does without the focus: the field the style draws, the
// number centred in it, the unit under it.
void FieldGrid::_paintCell(QPainter& painter, Cell cell, int fieldHeight) const {
    const auto* editor = _editors[static_cast<std::size_t>(cell.row)];
    const auto* field = editor->field();
    const bool enabled = isColumnEnabled(cell.column);
    const auto area = cellRect(cell);
    const QRect fieldArea(area.topLeft(), QSize(area.width(), fieldHeight));

    QStyleOptionFrame option;
    option.initFrom(field);
    option.rect = fieldArea;
    // No cell at rest shows focus or hover, and its enabled state follows its column's.
    option.state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver);
    option.state.setFlag(QStyle::State_Enabled, enabled);
    option.state |= QStyle::State_Sunken;
    option.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, field);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter, field);

    auto palette = field->palette();
    // The text colour group follows the column's enabled state, not the widget's.
    palette.setCurrentColorGroup(enabled ? QPalette::Active : QPalette::Disabled);
    painter.setFont(field->font());
    style()->drawItemText(&painter, fieldArea, Qt::AlignCenter, palette, enabled, text(cell),
                          QPalette::Text);

    // The unit fills the rest of the cell under the field.
    const QRect unitArea(area.left(), fieldArea.bottom() + 1, area.width(),
                         area.bottom() - fieldArea.bottom());
    editor->paintUnit(painter, unitArea);
}
