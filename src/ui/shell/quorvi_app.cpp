/*
 * Builds the root of the interface. The constructor first brings every shared notifier into being,
 * then restores the chosen language, then applies the dark style when the running application is a
 * widget application, and only after that creates the main window, so the window's pages find
 * their models already in place. `start` shows the window, and the destructor waits for the
 * language choice to finish saving.
 */
#include "ui/shell/quorvi_app.h"

#include <QApplication>

#include "core/models/bass.h"
#include "core/models/cross_over.h"
#include "core/models/d_bass.h"
#include "core/models/delay.h"
#include "core/models/device.h"
#include "core/models/effect.h"
#include "core/models/equalizer.h"
#include "core/models/frequency_mix.h"
#include "core/models/mix.h"
#include "core/models/mute.h"
#include "core/models/noise.h"
#include "core/models/phase.h"
#include "core/models/source.h"
#include "core/models/surround.h"
#include "core/models/volume.h"
#include "link/bluetooth.h"
#include "ui/common/locale_setting.h"
#include "ui/shell/main_window.h"
#include "ui/shell/theme.h"

namespace {

// Every shared notifier exists from the start, in this order, so that the device object hears
// the link before any screen asks for it.
void registerNotifiers() {
    LocaleSetting::instance();
    Bluetooth::instance();
    Device::instance();
    Source::instance();
    Effect::instance();
    Volume::instance();
    Bass::instance();
    Mix::instance();
    Delay::instance();
    Phase::instance();
    Mute::instance();
    CrossOver::instance();
    Equalizer::instance();
    Noise::instance();
    FrequencyMix::instance();
    DBass::instance();
    Surround::instance();
}

}  // namespace

QuorviApp::QuorviApp() {
    registerNotifiers();
    LocaleSetting::restoreChoice();
    // `qobject_cast` gives null when the running application is a plain `QCoreApplication`, and
    // the styling step is then skipped.
    if (auto* application = qobject_cast<QApplication*>(QCoreApplication::instance())) {
        Theme::apply(*application);
    }
    _window = std::make_unique<MainWindow>();
}

QuorviApp::~QuorviApp() {
    // Blocks until the language choice is stored, so that tearing down the interface does not
    // outrun that write.
    LocaleSetting::waitUntilSaved();
}

void QuorviApp::start() {
    _window->showWindow();
}
