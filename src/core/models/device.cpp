/*
 * Tracks the processor link, initialisation, identity, names and reserve switches for the screens,
 * and turns user actions into messages. The constructor subscribes to link events, unsent edits
 * and image progress. _onLink then moves through connect, InitMessage and init as the link opens,
 * becomes ready and finishes loading the image. Setters write the store, notify listeners and
 * usually send a message. The offline-change and saved-to-file flags are static state shared by
 * every caller, announced on their own event stream.
 */
#include "core/models/device.h"

#include <array>
#include <chrono>
#include <cstdio>
#include <stdexcept>
#include <utility>

#include "core/base/console.h"
#include "core/base/utf8.h"
#include "core/models/ab_compare.h"
#include "core/models/settings_arrival.h"
#include "core/protocol/communicator.h"
#include "core/protocol/message/authenticate_message.h"
#include "core/protocol/message/bluetooth_slave_message.h"
#include "core/protocol/message/init_message.h"
#include "core/protocol/message/password_message.h"
#include "core/protocol/message/rename_message.h"
#include "core/protocol/message/reserve1_message.h"
#include "core/protocol/message/reserve2_message.h"
#include "core/protocol/message/reserve3_message.h"
#include "core/protocol/message/reset_message.h"
#include "core/protocol/message2/message_v2.h"
#include "core/protocol/message_center.h"
#include "core/protocol/processor_events.h"
#include "core/store/data_center.h"

namespace {

// Indexed by channel, so entry i names output i; channelIndex guards the index.
constexpr std::array<std::string_view, outputCount> defaultNames = {
    "1L", "1R", "2L", "2R", "3L", "3R", "4L", "4R", "5L", "5R", "6L", "6R", "7L", "7R", "8L", "8R"};

// Throws instead of indexing the fixed name arrays out of range. Every name accessor, default ones
// included, goes through it.
std::size_t channelIndex(int channel) {
    if (channel < 0 || channel >= outputCount) {
        throw std::out_of_range("channel " + std::to_string(channel));
    }
    return static_cast<std::size_t>(channel);
}

// The bound is the number of reserve button names, and the same index also addresses reserveFlags.
std::size_t switchIndex(int index) {
    if (index < 0 || index >= static_cast<int>(DataCenter::reserveButtons.size())) {
        throw std::out_of_range("reserve switch " + std::to_string(index));
    }
    return static_cast<std::size_t>(index);
}

// An empty custom name falls back to the default; for example, channel 3 with no name shows as
// "2R".
std::string shownName(const std::string& custom, int channel) {
    return custom.empty() ? std::string(Device::defaultName(channel)) : custom;
}

// Starts from day 1 of the month and adds day - 1 days. So day 31 of month 2 in a leap year lands
// on day 2 of month 3.
std::chrono::sys_days daysOf(int year, int month, int day) {
    using namespace std::chrono;
    // A day past the month's end rolls into the next month, as the processor's dates do.
    return sys_days(std::chrono::year(year) / std::chrono::month(static_cast<unsigned>(month)) /
                    1) +
           days(day - 1);
}

}  // namespace

// The subscriptions are members, so they last as long as the shared instance. The handlers call
// static members only and capture nothing.
Device::Device() {
    _settingsArrival = SettingsArrival::follow();
    _editUnsent =
        ProcessorEvents::editUnsent().listen([](const std::monostate&) { markOfflineChange(); });
    _link =
        ProcessorEvents::link().listen([](const ProcessorEvents::Link& event) { _onLink(event); });
    _imageProgress =
        MessageV2::imageProgress().listen([](const MessageV2::ImageProgress& progress) {
            setInitProgress(progress.total, progress.received);
        });
}

// "ready" only requests the image with InitMessage; init runs later, on imageLoaded. "closed" goes
// through disconnect, which clears both connected and initialized.
void Device::_onLink(ProcessorEvents::Link event) {
    switch (event) {
        case ProcessorEvents::Link::closed:
            disconnect();
            break;
        case ProcessorEvents::Link::opened:
            connect();
            break;
        case ProcessorEvents::Link::ready:
            MessageCenter::sendMessage(InitMessage());
            break;
        case ProcessorEvents::Link::imageLoaded:
            init();
            break;
    }
}

void Device::refresh() {
    ProcessorEvents::settingsReplaced().add({});
}

// Every offline change clears the saved-to-file flag. std::exchange returns the old value, so only
// the switch from false to true is announced and later calls return early.
void Device::markOfflineChange() {
    _savedToFile = false;
    if (std::exchange(_offlineChanges, true)) {
        return;
    }
    offlineChangesChanged().add(true);
}

EventStream<bool>& Device::offlineChangesChanged() {
    static EventStream<bool> stream;
    return stream;
}

// As in markOfflineChange, false is announced only when the flag was actually set.
void Device::init() {
    // The store now holds the processor's own settings.
    if (std::exchange(_offlineChanges, false)) {
        offlineChangesChanged().add(false);
    }
    // Marked initialised before refresh and initFinished go out, so their listeners already see an
    // initialised device.
    DataCenter::initialized = true;
    // What was kept to compare belongs to settings that may no longer be the processor's.
    AbCompare::clear();
    refresh();
    ProcessorEvents::initFinished().add({});
}

void Device::connect() {
    DataCenter::connected = true;
    notify();
}

// Dropping the link also drops initialisation, so the store counts as the processor's again only
// after the next image arrives.
void Device::disconnect() {
    DataCenter::connected = false;
    DataCenter::initialized = false;
    notify();
}

// For example, 30 of 120 received gives 0.25. The flag is raised only around this notify, so
// listeners wrapped by listenExceptProgress skip exactly these calls.
void Device::setInitProgress(int total, int received) {
    DataCenter::initProgress = static_cast<double>(received) / total;
    _announcingProgress = true;
    notify();
    _announcingProgress = false;
}

// The wrapped listener checks the static flag when it is called, not when it is registered.
Subscription Device::listenExceptProgress(Listener listener) {
    return listen([listener = std::move(listener)] {
        if (!_announcingProgress) {
            listener();
        }
    });
}

void Device::clearInitProgress() {
    DataCenter::initProgress = 0.0;
}

// Stores and notifies only; switchReserve also tells the processor.
void Device::setReserveButtonChecked(int index, bool checked) {
    DataCenter::reserveFlags[switchIndex(index)] = checked;
    notify();
}

// switchIndex inside setReserveButtonChecked throws for an invalid index before anything is sent.
// Indices 0 and 1 have their own messages, and every other valid index sends Reserve3Message.
void Device::switchReserve(int index, bool on) {
    setReserveButtonChecked(index, on);
    switch (index) {
        case 0:
            MessageCenter::sendMessage(Reserve1Message(on));
            break;
        case 1:
            MessageCenter::sendMessage(Reserve2Message(on));
            break;
        default:
            MessageCenter::sendMessage(Reserve3Message(on));
            break;
    }
}

void Device::authenticate(std::uint32_t password) {
    MessageCenter::sendMessage(AuthenticateMessage(password));
}

void Device::changePassword(std::uint32_t password) {
    MessageCenter::sendMessage(PasswordMessage(password));
}

// The reset is sent first, then the store is reset and every screen is refreshed, and only then is
// the new download announced.
void Device::restoreFactory() {
    MessageCenter::sendMessage(ResetMessage());
    DataCenter::reset();
    refresh();
    // The processor sends its image again; the home screen shows its progress.
    ProcessorEvents::initStarted().add(ProcessorEvents::InitStart::factoryReset);
}

EventStream<Device::Problem>& Device::problems() {
    static EventStream<Problem> stream;
    return stream;
}

// Logs the reason and reports it to problems() listeners before hanging up.
void Device::settingsUnreadable(const std::string& reason) {
    Console::line("The processor's settings could not be read: " + reason);
    problems().add({Problem::settingsUnreadable, reason});
    Communicator::hangUp();
}

void Device::handshakeRefused() {
    Console::line("The radio refused the connection request; closing the link");
    problems().add({Problem::handshakeRefused, {}});
    Communicator::hangUp();
}

std::string Device::processorId() {
    return Communicator::currentPeer();
}

std::string_view Device::defaultName(int channel) {
    return defaultNames[channelIndex(channel)];
}

std::string Device::inputName(int channel) const {
    return shownName(DataCenter::inputNames[channelIndex(channel)], channel);
}

std::string Device::outputName(int channel) const {
    return shownName(DataCenter::outputNames[channelIndex(channel)], channel);
}

std::string Device::customInputName(int channel) const {
    return DataCenter::inputNames[channelIndex(channel)];
}

std::string Device::customOutputName(int channel) const {
    return DataCenter::outputNames[channelIndex(channel)];
}

void Device::setInputName(int channel, std::string_view name) {
    _rename(RenameMessage::input, channel, name);
}

void Device::setOutputName(int channel, std::string_view name) {
    _rename(RenameMessage::output, channel, name);
}

// kind picks input or output names. The emptiness test runs on the trimmed text, so a blank name
// leaves nothing stored, notified or sent.
void Device::_rename(int kind, int channel, std::string_view name) {
    const auto trimmed = utf8::trim(name);
    if (trimmed.empty()) {
        return;
    }
    auto& names = kind == RenameMessage::input ? DataCenter::inputNames : DataCenter::outputNames;
    names[channelIndex(channel)] = std::string(trimmed);
    notify();
    MessageCenter::sendMessage(RenameMessage(static_cast<RenameMessage::Kind>(kind), channel));
}

// An empty stored name means the button is absent: it gives nullopt here and reads as disabled in
// reserveButtonEnabled.
std::optional<std::string> Device::reserveButtonName(int index) const {
    const auto& name = DataCenter::reserveButtons[switchIndex(index)];
    if (name.empty()) {
        return std::nullopt;
    }
    return name;
}

bool Device::reserveButtonEnabled(int index) const {
    return !DataCenter::reserveButtons[switchIndex(index)].empty();
}

bool Device::reserveButtonChecked(int index) const {
    return DataCenter::reserveFlags[switchIndex(index)];
}

void Device::setBluetoothSlave(bool on) {
    DataCenter::bluetoothSlave = on;
    notify();
    MessageCenter::sendMessage(BluetoothSlaveMessage());
}

std::string Device::activationDate() const {
    if (!DataCenter::activationTime) {
        return "0000-00-00";
    }
    const auto& time = *DataCenter::activationTime;
    std::array<char, 32> text{};
    std::snprintf(text.data(), text.size(), "%04d-%02d-%02d", time.year, time.month, time.day);
    return text.data();
}

// Expiry is 18 months after activation, on the same day number. n counts months, so activation in
// month 9 gives n = 12y + 27: year y + 2, month 3. Activation in month 6 gives n = 12y + 24, so
// month comes out 0 and is corrected to month 12 of year y + 1.
bool Device::expiredAt(const LocalDateTime& now) const {
    if (!DataCenter::activationTime) {
        return false;
    }
    const auto& activation = *DataCenter::activationTime;
    const int n = 12 * activation.year + activation.month + 18;
    int year = n / 12;
    int month = n % 12;
    if (month == 0) {
        month = 12;
        year -= 1;
    }
    // daysOf lets a day number past the month's end roll forward, as described above.
    const auto expiry = daysOf(year, month, activation.day);
    const auto today = daysOf(now.year, now.month, now.day);
    // On the expiry day itself, only exactly midnight still counts as not expired; any later time
    // that day is expired.
    const bool pastMidnight = now.hour != 0 || now.minute != 0 || now.second != 0;
    return today > expiry || (today == expiry && pastMidnight);
}
