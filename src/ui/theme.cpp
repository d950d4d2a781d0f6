/*
 * Gives the whole application a dark look: the Fusion style, a palette of dark greys with white
 * text and the accent colour for selection, then a style sheet on top. The palette covers every
 * widget, while the style sheet reaches only widgets whose object names it matches.
 */
#include "ui/theme.h"

#include <QApplication>
#include <QPalette>
#include <QStyleFactory>

namespace {

// Rules select by object name, so they apply only where a widget sets that name, as the title bar
// and its buttons do.
const char* const styleSheet = R"(
QWidget#mainWindow { background: #1e1f22; }
QWidget#titleBar { background: #141518; border-bottom: 1px solid #2b2d31; }
QLabel#windowTitle { color: #ffffff; font-size: 16pt; font-weight: 300; letter-spacing: 2px; }
QToolButton { border: none; border-radius: 4px; }
QToolButton:hover { background: #2b2d31; }
QToolButton#closeButton:hover { background: #c42b1c; }
)";

}  // namespace

void Theme::apply(QApplication& application) {
    application.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QPalette palette;
    palette.setColor(QPalette::Window, QColor(0x1e, 0x1f, 0x22));
    palette.setColor(QPalette::WindowText, Qt::white);
    palette.setColor(QPalette::Base, QColor(0x14, 0x15, 0x18));
    palette.setColor(QPalette::AlternateBase, QColor(0x2b, 0x2d, 0x31));
    palette.setColor(QPalette::Text, Qt::white);
    palette.setColor(QPalette::Button, QColor(0x2b, 0x2d, 0x31));
    palette.setColor(QPalette::ButtonText, Qt::white);
    palette.setColor(QPalette::Highlight, QColor::fromRgba(accent));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    // Disabled controls get grey text in each text role, so they stand apart from the white of
    // enabled ones.
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor(0x80, 0x80, 0x80));
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x80, 0x80, 0x80));
    palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x80, 0x80, 0x80));
    application.setPalette(palette);
    application.setStyleSheet(QString::fromLatin1(styleSheet));
}
