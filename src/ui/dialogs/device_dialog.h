#pragma once

#include <cstdint>
#include <vector>

#include "core/base/lifetime.h"
#include "core/base/subscription.h"
#include "core/protocol/processor_events.h"
#include "link/scan_result.h"
#include "widgets/backdrop_dialog.h"

class ClickButton;
class QLabel;
class QListWidget;
class PasswordField;

// Lists the processors the scan finds, connects to the one tapped and asks for its password.
// Closes with true once the processor accepted the connection.
class DeviceDialog : public BackdropDialog {
    Q_OBJECT

public:
    static constexpr int repickMs = 10000;

    explicit DeviceDialog(QWidget* window);
    ~DeviceDialog() override;

    const std::vector<ScanResult>& results() const { return _results; }
    // A result of the scan: a new device is listed, a known one takes a name it did not have.
    void addResult(const ScanResult& result);
    // A tap on entry `index`; ignored while another tap waits for its connection.
    void pick(int index);
    int selectedIndex() const { return _selected; }
    PasswordField* passwordField() const { return _password; }
    QLabel* passwordPrompt() const { return _passwordPrompt; }
    ClickButton* passwordOkButton() const { return _passwordOk; }
    QListWidget* list() const { return _list; }

    void done(int result) override;

protected:
    void changeEvent(QEvent* event) override;

private:
    void _onAuthenticate(ProcessorEvents::Authentication answer);
    void _onPasswordEdited(const QString& text);
    void _submitPassword();
    void _showPassword();
    void _hidePassword();
    void _onLinkClosed();
    void _redraw();
    void _retranslate();

    QLabel* _title;
    // The prompt stands above the field: a centred field hides its placeholder while it has the
    // focus, which is exactly when the prompt is needed.
    QLabel* _passwordPrompt;
    PasswordField* _password;
    ClickButton* _passwordOk;
    QListWidget* _list;
    std::vector<ScanResult> _results;
    int _selected = -1;
    bool _closed = false;
    // Changes with every tap and at closing, so that an old re-pick timer does nothing.
    std::uint64_t _pick = 0;
    Subscription _problems;
    Subscription _authentication;
    Lifetime _lifetime;
};
