/*
 * Shows a two-column grid of shortcut keys and what they do. The constructor builds `rowCount`
 * pairs of empty labels once. `_retranslate` fills them from a fixed table, at construction and on
 * each language change, so only the texts ever change. `rows()` reads the labels back as "keys:
 * meaning" strings.
 */
#include "ui/dialogs/shortcut_help_dialog.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <utility>

#include "ui/common/shortcut_keys.h"

namespace {

// The table in `_retranslate` is a `std::array` of this size, and its entries index `_keys` and
// `_meanings`, so the table and the grid have to agree on this count.
constexpr int rowCount = 10;

}  // namespace

ShortcutHelpDialog::ShortcutHelpDialog(QWidget* window)
    : BackdropDialog(window, QSize(480, 300)), _title(new QLabel(panel())) {
    setObjectName(QStringLiteral("shortcutHelpDialog"));
    _title->setObjectName(QStringLiteral("dialogTitle"));
    _title->setAlignment(Qt::AlignCenter);
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(16);
    for (int row = 0; row < rowCount; ++row) {
        auto* keys = new QLabel(panel());
        keys->setObjectName(QStringLiteral("shortcutKeys"));
        auto* meaning = new QLabel(panel());
        grid->addWidget(keys, row, 0, Qt::AlignRight);
        grid->addWidget(meaning, row, 1);
        _keys.push_back(keys);
        _meanings.push_back(meaning);
    }
    // Only the meaning column takes spare width; the keys stay right-aligned against it.
    grid->setColumnStretch(1, 1);
    content()->addWidget(_title);
    content()->addLayout(grid);
    // Spare height goes below the grid rather than between its rows.
    content()->addStretch(1);
    _retranslate();
}

QStringList ShortcutHelpDialog::rows() const {
    QStringList rows;
    // Keys and meanings are paired by index; the constructor fills both vectors together, so they
    // are the same length.
    for (std::size_t row = 0; row < _keys.size(); ++row) {
        rows.push_back(_keys[row]->text() + QStringLiteral(": ") + _meanings[row]->text());
    }
    return rows;
}

void ShortcutHelpDialog::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        _retranslate();
    }
    BackdropDialog::changeEvent(event);
}

void ShortcutHelpDialog::_retranslate() {
    using Keys = ShortcutKeys;
    _title->setText(tr("Keyboard shortcuts"));
    // The table is rebuilt on each call so that `tr()` and the key names follow the current
    // language. The redo row joins two key texts, and the tab row shows the first and fifth tabs'
    // keys with an ellipsis between them.
    const std::array<std::pair<QString, QString>, rowCount> rows = {{
        {Keys::text(Keys::importFile), tr("Import a preset file")},
        {Keys::text(Keys::saveFile), tr("Save the six modes to a preset file")},
        {Keys::text(Keys::undo), tr("Undo")},
        {Keys::text(Keys::redo) + QStringLiteral(", ") + Keys::text(Keys::redoAlternative),
         tr("Redo")},
        {Keys::text(Keys::tab(0)) + QStringLiteral(" … ") + Keys::text(Keys::tab(4)),
         tr("The five tabs")},
        {Keys::text(Keys::write), tr("Write the settings into a mode")},
        {Keys::text(Keys::copyChannel), tr("EQ page: copy the output's EQ and crossover")},
        {Keys::text(Keys::pasteChannel), tr("EQ page: paste them to other outputs")},
        {Keys::text(Keys::mirrorChannel), tr("EQ page: mirror the output to its partner")},
        {Keys::text(Keys::help), tr("This help")},
    }};
    for (std::size_t row = 0; row < rows.size(); ++row) {
        _keys[row]->setText(rows[row].first);
        _meanings[row]->setText(rows[row].second);
    }
}
