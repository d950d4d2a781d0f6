#include "ui/shell/theme.h"

#include <QApplication>
#include <QPalette>
#include <QStyleFactory>

#include "widgets/text_keeping_style.h"

namespace {

const char* const styleSheet = R"(
QWidget#titleBar { background: #141518; border-bottom: 1px solid #2b2d31; }
QWidget#toolBar { background: #18191c; border-bottom: 1px solid #2b2d31; }
QLabel { color: #e8e8e8; }
QToolButton { border: none; border-radius: 4px; }
QToolButton:hover { background: #2b2d31; }
QToolButton#closeButton:hover { background: #c42b1c; }

QPushButton { color: #ffffff; border: 1px solid #5b5f66; border-radius: 6px;
              padding: 6px 14px; font-size: 14px; }
QPushButton:hover { border-color: #029de0; }
QPushButton:disabled { color: #7a7a7a; border-color: #3a3c40; }
QPushButton[kind="highlight"]:disabled { color: #ffffff; }
QPushButton[kind="label"] { border-color: #5b5f66; text-align: left; }
QPushButton#recentButton, QPushButton#abStore { padding: 6px 5px; }
QPushButton#abSlot, QPushButton#historyButton { padding: 6px 7px; }
QPushButton[kind="label"][live="false"], QWidget#toolBar QComboBox[live="false"] { color: #7a7a7a; }
QLabel#connectionHint { color: #ffcc80; }
QPushButton[unwritten="true"], QWidget#toolBar QComboBox[unwritten="true"] { color: #ffcc80;
                                                                            border-color: #ffcc80; }
QPushButton[kind="check"]:checked { background: #029de0; border-color: #029de0; }

QComboBox { color: #ffffff; background: #2b2d31; border: 1px solid #5b5f66; border-radius: 4px;
            padding: 4px 10px; min-width: 110px; }
QComboBox QAbstractItemView { background: #2b2d31; selection-background-color: #029de0;
                              outline: none; }
QWidget#toolBar QComboBox QAbstractItemView::item { color: #ffffff; padding: 4px 8px;
                                                    min-height: 20px; }
QWidget#toolBar QComboBox QAbstractItemView::item:selected { background: #029de0; }
QWidget#toolBar QComboBox QAbstractItemView::item:disabled { color: #6a6a6a; }

QWidget#dialogPanel { background: #26282c; border: 1px solid #3a3c40; border-radius: 8px; }
QLabel#dialogTitle { font-size: 17px; font-weight: 500; color: #ffffff; }
QListWidget#deviceList { background: #1e1f22; color: #ffffff; border: none; }
QListWidget#deviceList::item { padding: 8px; border-bottom: 1px solid #3a3c40; }
QListWidget#deviceList::item:disabled { color: #7a7a7a; }
QLineEdit#passwordField { color: #000000; background: #ffffff; border: 1px solid #000000;
                          border-radius: 2px; font-size: 20px; lineedit-password-character: 8226; }
QLineEdit#nameField { color: #000000; background: #ffffff; border: 1px solid #000000; font-size: 12px; }
QLineEdit#editableLabel { color: #ffffff; background: transparent; border: none; padding: 1px; }
QLineEdit#editableLabel[selected="true"] { background: #029de0; border: 1px solid #029de0;
                                           border-radius: 3px; padding: 0px; }
QLineEdit#editableLabel[editing="true"] { background: #000000; border: 1px solid red; border-radius: 3px;
                                          padding: 0px; }
QProgressBar { background: #3a3c40; border: none; border-radius: 3px; max-height: 6px; }
QProgressBar::chunk { background: #029de0; border-radius: 3px; }
QPushButton#channelButton { background: rgba(255, 255, 255, 40); border: none; border-radius: 4px;
                            padding: 0px; }
QPushButton#channelButton[inList="true"] { background: #029de0; }
QWidget#overlayBar QPushButton { padding: 2px 12px; font-size: 12px; }
QWidget#overlayBar QPushButton::menu-indicator { subcontrol-position: right center; right: 4px; }
QLineEdit#entryField { color: #ffffff; background: #2b2d31; border: 1px solid #3a3c40; padding: 0px;
                       font-size: 11px; selection-background-color: transparent;
                       selection-color: #ffffff; }
EntryField { qproperty-frameColor: #3a3c40; }
QLineEdit#entryField:focus { border-color: #029de0; selection-background-color: #029de0; }
QLineEdit#entryField:disabled { color: #6a6a6a; background: #222326; }
QWidget#frequencyBox QLineEdit#entryField, QWidget#gainBox QLineEdit#entryField { font-size: 9px; }
QWidget#filterBox QLineEdit#entryField { font-size: 14px; }
QWidget#volumeBox QLineEdit#entryField { font-size: 12px; }
QLabel#entryUnit { color: #9a9a9a; font-size: 9px; }
QLabel#entrySuffix { color: #9a9a9a; font-size: 11px; }
QWidget#filterBar { background: #141518; }
QLabel#filterTitle { font-weight: bold; font-size: 16px; color: #ffffff; }
QComboBox#slopeBox { min-width: 80px; font-size: 14px; }
QComboBox#modeBox { min-width: 64px; }
QWidget#delayBox QLineEdit#entryField { font-size: 14px; }
QLineEdit#distanceField { color: #9a9a9a; background: transparent; border: none; font-size: 12px; }
QWidget#delayBox QToolButton { color: #ffffff; font-size: 16px; min-width: 22px; }
QLabel#delayChannelName { color: #ffffff; }
QCheckBox::indicator { width: 16px; height: 16px; border: 1px solid #9a9a9a; border-radius: 3px;
                       background: #2b2d31; }
QCheckBox::indicator:checked { background: #029de0; border-color: #029de0; }
QPushButton#phaseButton { padding: 2px 0px; font-size: 12px; }
QLineEdit#distanceEntry { color: #000000; background: #ffffff; border: 1px solid #000000;
                          border-radius: 2px; font-size: 14px; }
QLabel#dialogMessage { color: #ff8a80; }
QWidget#inputCard { border-radius: 4px; }
QWidget#inputCard:focus { border: 1px solid #029de0; }
QWidget#routeCard QLabel, QWidget#inputCard QLabel { color: #ffffff; }
QWidget#outputCard { background: rgba(255, 255, 255, 40); border-radius: 3px; }
QWidget#outputCard[selected="true"] { background: #029de0; }
QWidget#outputCard QLabel { color: #ffffff; }
QPushButton#phaseBox { background: #000000; border: none; border-radius: 0px; padding: 0px;
                       font-size: 11px; }
QWidget#percentBox QLineEdit#entryField { background: #000000; font-size: 11px; }
QWidget#percentBox QToolButton { color: #ffffff; font-size: 11px; padding: 0px; }
QWidget#percentBox QLabel#entrySuffix { font-size: 9px; }
QFrame#routeDivider { color: #3a3c40; }
QWidget#routeBar { background: #141518; }
QLabel#dialogNote { color: #ffcc80; }
QFrame#panoramicPanel { border: 1px solid #3a3c40; border-radius: 6px; }
QFrame#panelLine { color: #3a3c40; }
QLabel#panelTitle { font-size: 16px; font-weight: bold; color: #ffffff; }
QLabel#outputNameFrame { border: 1px solid #5b5f66; border-radius: 3px; padding: 2px; color: #ffffff; }
ValueComboBox { color: #000000; background: #ffffff; border: none; border-radius: 11px;
                padding: 2px 10px; font-size: 13px; min-width: 100px; combobox-popup: 0; }
ValueComboBox::drop-down { width: 0px; border: none; }
ValueComboBox QAbstractItemView { color: #000000; background: #ffffff;
                                   selection-background-color: #029de0; }
ValueComboBox QAbstractItemView::item { min-height: 22px; padding: 0px 8px; }
QPushButton#optionButton { color: #000000; background: #ffffff; border: none; border-radius: 5px;
                           font-size: 14px; }
QLineEdit#numberField { color: #000000; background: #ffffff; border: 1px solid #3a3c40;
                        border-radius: 2px; }
QLabel#toast { color: #ffffff; background: rgba(0, 0, 0, 222); border-radius: 10px; padding: 10px 18px; }
)";

}  // namespace

void Theme::apply(QApplication& application) {
    // The application takes the style, the style its base.
    application.setStyle(new TextKeepingStyle(QStyleFactory::create(QStringLiteral("Fusion"))));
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
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor(0x80, 0x80, 0x80));
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x80, 0x80, 0x80));
    palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x80, 0x80, 0x80));
    application.setPalette(palette);
    application.setStyleSheet(QString::fromLatin1(styleSheet));
}
