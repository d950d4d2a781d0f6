#pragma once

#include <QWidget>
#include <functional>

#include "core/base/subscription.h"
#include "core/models/device.h"

class ConfirmDialog;
class MyHomePage;
class TitleBar;
class ToastOverlay;

// The application's one window: frameless, showing the home page, with the short-message overlay
// on top of everything; what goes wrong with the processor is told there.
class MainWindow : public QWidget {
    Q_OBJECT

public:
    static constexpr QSize minimumWindowSize{1280, 650};

    explicit MainWindow(QWidget* parent = nullptr);

    // Shows the window where the user left it; the first time, centred on its screen at the
    // minimum size, then maximised.
    void showWindow();

    MyHomePage* homePage() const { return _home; }
    // The processor's settings are being read (the initialisation dialog is open).
    bool isDownloading() const;
    TitleBar* titleBar() const;
    ToastOverlay* toasts() const { return _toasts; }

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    static void _tell(const Device::Problem& problem);
    static void _settleLayouts();
    ConfirmDialog* _askOnce(const QString& name, std::function<QString()> question,
                            std::function<QString()> note = {});
    void _askToClose();
    void _askToSave();
    void _askToWrite();
    // Closes once the link has sent what is queued for the processor.
    void _closeOnceSent(int attemptsLeft);

    MyHomePage* _home;
    ToastOverlay* _toasts;
    Subscription _problems;
    // Set once the user agreed to close while settings were being read.
    bool _closeAgreed = false;
    // Set once the user saved or declined to save the changes that no file held.
    bool _unsavedAgreed = false;
    // Set once the user wrote, saved or left the active mode's edits that its slot did not hold.
    bool _unwrittenAgreed = false;
};
