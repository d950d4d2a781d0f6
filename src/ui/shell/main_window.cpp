#include "ui/shell/main_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

#include "core/base/scheduler.h"
#include "core/models/effect.h"
#include "core/models/offline_sync.h"
#include "core/store/data_center.h"
#include "link/bluetooth_le_communicator.h"
#include "ui/common/user_settings.h"
#include "ui/dialogs/init_dialog.h"
#include "ui/shell/edge_resizer.h"
#include "ui/shell/my_home_page.h"
#include "ui/shell/title_bar.h"
#include "widgets/backdrop_picture.h"
#include "widgets/confirm_dialog.h"
#include "widgets/toast_overlay.h"

namespace {

// How often, and how many times, closing looks whether the frames written were sent: the
// longest frame goes out in well under a second.
constexpr int closeWaitMs = 20;
constexpr int closeWaitAttempts = 250;

// Counts the layout requests delivered while it watches.
class LayoutRequestCount : public QObject {
public:
    int delivered = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::LayoutRequest) {
            ++delivered;
        }
        return false;
    }
};

}  // namespace

MainWindow::MainWindow(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint),
      _home(new MyHomePage(this)),
      _toasts(nullptr) {
    setObjectName(QStringLiteral("mainWindow"));
    setWindowTitle(QStringLiteral("KESTOVAR"));
    setWindowIcon(QIcon(QStringLiteral(":/assets/icons/kestovar.svg")));
    QGuiApplication::setDesktopFileName(QStringLiteral("kestovar"));
    // Dialogs dim the window below the title bar: moving, maximising and closing the window
    // stay at hand while one is open.
    setProperty("backdropTop", _home->titleBar()->minimumHeight());
    BackdropPicture::makeAheadFor(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(_home);
    _toasts = new ToastOverlay(this);
    // The window itself holds the focus while no box has it, so that being activated does not
    // put it into the first box; a click on anything that takes no focus brings it back here.
    setFocusPolicy(Qt::ClickFocus);
    setFocus(Qt::OtherFocusReason);
    _problems = Device::problems().listen(&MainWindow::_tell);
}

// Every widget asks to be painted again on a new language. Texts of another length move the
// innermost layouts first, and each of them asks its parent's layout only once it has moved: left
// to the event queue, the window painted once between the first and the last of them and once
// more after. Settled here, it paints once, at the new places.
bool MainWindow::event(QEvent* event) {
    const bool handled = QWidget::event(event);
    if (event->type() == QEvent::LanguageChange) {
        _settleLayouts();
    }
    return handled;
}

// Each round delivers the requests the previous one posted, one level of nesting further out; a
// layout that kept asking would stop at the bound and settle in the event loop as before.
void MainWindow::_settleLayouts() {
    constexpr int deepestNesting = 32;
    LayoutRequestCount count;
    QCoreApplication::instance()->installEventFilter(&count);
    for (int round = 0; round < deepestNesting; ++round) {
        count.delivered = 0;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        if (count.delivered == 0) {
            return;
        }
    }
}

void MainWindow::_tell(const Device::Problem& problem) {
    switch (problem.kind) {
        case Device::Problem::settingsUnreadable:
            ToastOverlay::show(tr("The processor's settings could not be read: %1")
                                   .arg(QString::fromStdString(problem.reason)));
            break;
        case Device::Problem::handshakeRefused:
            ToastOverlay::show(
                tr("The radio refused the connection request. Please connect again."));
            break;
    }
}

TitleBar* MainWindow::titleBar() const {
    return _home->titleBar();
}

void MainWindow::showWindow() {
    setMinimumSize(minimumWindowSize);
    resize(minimumWindowSize);
    if (restoreGeometry(UserSettings::windowGeometry())) {
        show();
    } else {
        if (const auto* target = screen()) {
            setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, minimumWindowSize,
                                            target->availableGeometry()));
        }
        showMaximized();
    }
    new EdgeResizer(this);
}

bool MainWindow::isDownloading() const {
    const auto* dialog = findChild<InitDialog*>(QString(), Qt::FindDirectChildrenOnly);
    return dialog != nullptr && dialog->isVisible();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (isDownloading() && !_closeAgreed) {
        event->ignore();
        _askToClose();
        return;
    }
    // Closing instead of answering which settings to keep keeps the user's own, to be saved.
    if (OfflineSync::instance().asking()) {
        OfflineSync::cancel();
    }
    if (DataCenter::connected && DataCenter::activeModeEdited() && !_unwrittenAgreed) {
        event->ignore();
        _askToWrite();
        return;
    }
    if (Device::unsavedChanges() && !_unsavedAgreed) {
        event->ignore();
        _askToSave();
        return;
    }
    UserSettings::setWindowGeometry(saveGeometry());
    // A window shown again asks again.
    _closeAgreed = _unsavedAgreed = _unwrittenAgreed = false;
    QWidget::closeEvent(event);
}

// A question about closing is asked once, however often the window is asked to close meanwhile.
ConfirmDialog* MainWindow::_askOnce(const QString& name, std::function<QString()> question,
                                    std::function<QString()> note) {
    if (findChild<ConfirmDialog*>(name) != nullptr) {
        return nullptr;
    }
    auto* dialog = new ConfirmDialog(this, std::move(question), std::move(note));
    dialog->setObjectName(name);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    return dialog;
}

void MainWindow::_askToClose() {
    auto* dialog = _askOnce(QStringLiteral("closeDuringDownload"), [] {
        return tr("Settings are still being read from the processor. Close anyway?");
    });
    if (dialog == nullptr) {
        return;
    }
    connect(dialog, &QDialog::accepted, this, [this] {
        _closeAgreed = true;
        close();
    });
    dialog->present();
}

// Settings changed without a processor are on no processor: closing without a file loses them.
void MainWindow::_askToSave() {
    auto* dialog = _askOnce(
        QStringLiteral("saveBeforeClosing"),
        [] { return tr("Save your changes to a preset file?"); },
        [] { return tr("They were made without a processor and are on no processor yet."); });
    if (dialog == nullptr) {
        return;
    }
    dialog->setOkText([] { return tr("Save…"); });
    dialog->addOther([] { return tr("Don't save"); });
    connect(dialog, &QDialog::finished, this, [this](int result) {
        const auto leave = [this] {
            _unsavedAgreed = true;
            close();
        };
        if (result == ConfirmDialog::other) {
            leave();
        } else if (result == QDialog::Accepted) {
            // The changes are what the file is for: the active mode's edits go in without asking.
            _home->chooseSave(PresetFile::ActiveEdits::include, leave);
        }
    });
    dialog->present();
}

// The processor plays the edits but keeps them in no mode: they are gone with its next start.
void MainWindow::_askToWrite() {
    const int mode = DataCenter::modeIndex + 1;
    auto* dialog = _askOnce(QStringLiteral("writeBeforeClosing"), [mode] {
        return tr("Mode %1 has changes that are not written to the processor.").arg(mode);
    });
    if (dialog == nullptr) {
        return;
    }
    dialog->setOkText([mode] { return tr("Write them to Mode %1").arg(mode); });
    dialog->addOther([] { return tr("Save to a file…"); });
    dialog->addOther([] { return tr("Close anyway"); });
    connect(dialog, &QDialog::finished, this, [this](int result) {
        const auto leave = [this] {
            _unwrittenAgreed = true;
            close();
        };
        if (result == QDialog::Accepted) {
            _unwrittenAgreed = true;
            Effect::writeTo(DataCenter::modeIndex);
            _closeOnceSent(closeWaitAttempts);
        } else if (result == ConfirmDialog::other) {
            _home->chooseSave(PresetFile::ActiveEdits::include, leave);
        } else if (result == ConfirmDialog::other + 1) {
            leave();
        }
    });
    dialog->present();
}

void MainWindow::_closeOnceSent(int attemptsLeft) {
    if (attemptsLeft == 0 || !BluetoothLECommunicator::instance().busy()) {
        close();
        return;
    }
    Scheduler::after(closeWaitMs, [window = QPointer<MainWindow>(this), attemptsLeft] {
        if (window) {
            window->_closeOnceSent(attemptsLeft - 1);
        }
    });
}
