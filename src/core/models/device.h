#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/event_stream.h"
#include "core/base/local_date_time.h"
#include "core/base/subscription.h"
#include "core/models/settings_notifier.h"
#include "core/protocol/processor_events.h"

// The processor as a whole, as the screens watch it: link and initialisation state, download
// progress, identity, channel names, reserve switches. Everything it reports lives in the store.
class Device : public SettingsNotifier<Device> {
public:
    // The user role; 2 is a normal user.
    static constexpr int roleId = 2;

    // Something about the processor that the user must hear of.
    struct Problem {
        enum Kind { settingsUnreadable, handshakeRefused };
        Kind kind;
        std::string reason;
    };
    static EventStream<Problem>& problems();

    // The store's settings were replaced as a whole: every controller that exists notifies, so
    // that every screen redraws from the store.
    static void refresh();
    // The processor's image was applied: the device is initialised and the end of the download
    // announced.
    static void init();
    static void connect();
    static void disconnect();
    // Fraction of the parameter image received.
    static void setInitProgress(int total, int received);
    // Like listen(), for screens that show nothing of the download's progress: they hear of the
    // device's other changes, not of every piece of the image.
    [[nodiscard]] Subscription listenExceptProgress(Listener listener);
    // A download is about to be shown from its start.
    static void clearInitProgress();
    static void setReserveButtonChecked(int index, bool checked);
    // Reserve switch `index` on or off, on the processor too.
    static void switchReserve(int index, bool on);
    // The password the processor asked for.
    static void authenticate(std::uint32_t password);
    // A new connection password for the processor.
    static void changePassword(std::uint32_t password);
    // The processor goes back to its factory configuration and so does the store; every screen
    // redraws and the download of the processor's new image is announced.
    static void restoreFactory();
    // The processor's image did not decode: nothing of it is applied and the link is closed, so
    // that no edit goes out against values that are not the processor's.
    static void settingsUnreadable(const std::string& reason);
    // The radio refused the greeting or the password: the connection cannot go on.
    static void handshakeRefused();

    // Whether the store holds settings changed without a processor (edited or loaded from a
    // file): they are on no processor until sent. The processor's image clears it.
    static bool offlineChanges() { return _offlineChanges; }
    // An edit or a load while no processor is connected; the first one is announced.
    static void markOfflineChange();
    // Where a change of `offlineChanges` is announced (apart from the device's own listeners,
    // which hear of the link and the processor).
    static EventStream<bool>& offlineChangesChanged();
    // Whether the store holds offline changes that no preset file has had since.
    static bool unsavedChanges() { return _offlineChanges && !_savedToFile; }
    // The store was written to a preset file.
    static void markSavedToFile() { _savedToFile = true; }

    // The name shown for a channel: the custom name, or the default "1L" ... "8R".
    std::string inputName(int channel) const;
    std::string outputName(int channel) const;
    std::string customInputName(int channel) const;
    std::string customOutputName(int channel) const;
    // Stores the trimmed name, notifies and tells the processor; a name that trims to nothing is
    // refused.
    void setInputName(int channel, std::string_view name);
    void setOutputName(int channel, std::string_view name);

    std::optional<std::string> reserveButtonName(int index) const;
    bool reserveButtonEnabled(int index) const;
    bool reserveButtonChecked(int index) const;
    void setBluetoothSlave(bool on);

    // "YYYY-MM-DD", or "0000-00-00" when the processor reported no activation.
    std::string activationDate() const;
    // Whether the warranty (18 months from activation) is over at `now`.
    bool expired() const { return expiredAt(LocalDateTime::now()); }
    bool expiredAt(const LocalDateTime& now) const;

    static std::string_view defaultName(int channel);
    // The processor the link is connected or connecting to (its radio address); empty without
    // one. What is remembered per processor is kept under it.
    static std::string processorId();

private:
    friend class SharedNotifier<Device>;
    Device();

    static void _onLink(ProcessorEvents::Link event);
    static inline bool _offlineChanges = false;
    static inline bool _announcingProgress = false;
    static inline bool _savedToFile = false;
    void _rename(int kind, int channel, std::string_view name);

    Subscription _link;
    Subscription _editUnsent;
    Subscription _imageProgress;
    std::vector<Subscription> _settingsArrival;
};
