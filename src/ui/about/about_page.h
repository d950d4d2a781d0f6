/*
 * Declares the about page's lines and buttons and hands each out through a getter, so that code
 * outside the page can fill the lines and connect the buttons. The three reserve switches sit in
 * one array and are reached by index.
 */
#pragma once

#include <array>

#include <QWidget>

#include "core/base/subscription.h"

class CheckButton;
class ClickButton;
class HighlightButton;
class LabelButton;
class QLabel;

// What the application and the processor are, where the log is kept, the interface language, and
// the device-level actions: renaming, the connection password, the reserve switches, the factory
// reset.
class AboutPage : public QWidget {
    Q_OBJECT

public:
    explicit AboutPage(QWidget* parent = nullptr);

    LabelButton* versionLine() const { return _version; }
    LabelButton* modelLine() const { return _model; }
    LabelButton* firmwareLine() const { return _firmware; }
    LabelButton* activationLine() const { return _activation; }
    LabelButton* roleLine() const { return _role; }
    QLabel* logLine() const { return _log; }
    ClickButton* chineseButton() const { return _chinese; }
    ClickButton* englishButton() const { return _english; }
    ClickButton* renameButton() const { return _rename; }
    ClickButton* passwordButton() const { return _password; }
    // `index` must be 0, 1 or 2: the array's operator[] checks no bounds, and a negative index
    // cast to std::size_t becomes a huge one.
    CheckButton* reserveButton(int index) const {
        return _reserves[static_cast<std::size_t>(index)];
    }
    HighlightButton* resetButton() const { return _reset; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void _update();
    void _restoreFactoryConfiguration();

    LabelButton* _version;
    LabelButton* _model;
    LabelButton* _firmware;
    LabelButton* _activation;
    QLabel* _log;
    ClickButton* _chinese;
    ClickButton* _english;
    ClickButton* _rename;
    LabelButton* _role;
    ClickButton* _password;
    // The braces start all three pointers as null until they are set.
    std::array<CheckButton*, 3> _reserves{};
    HighlightButton* _reset;
    Subscription _device;
};
