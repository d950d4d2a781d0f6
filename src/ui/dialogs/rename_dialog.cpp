/*
 * Edits the custom names of every input and output in two columns of fields built by `_column`.
 * Enter in a field sends its text to `Device` as that channel's name. `_refill` puts the stored
 * names back into each field that is not being typed into. It runs at start, after every device
 * change other than progress, and whenever any field loses the focus.
 */
#include "ui/dialogs/rename_dialog.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "core/models/device.h"
#include "widgets/name_length_validator.h"

RenameDialog::RenameDialog(QWidget* window)
    : BackdropDialog(window, QSize(650, 360)),
      _title(new QLabel(panel())),
      _inputHeading(new QLabel(panel())),
      _outputHeading(new QLabel(panel())),
      _hint(new QLabel(panel())) {
    setObjectName(QStringLiteral("renameDialog"));
    _title->setObjectName(QStringLiteral("dialogTitle"));
    _title->setAlignment(Qt::AlignCenter);
    _hint->setAlignment(Qt::AlignCenter);
    auto* columns = new QHBoxLayout;
    // Inputs go on the left, outputs on the right; `true` makes the fields set input names.
    columns->addWidget(_column(_inputHeading, _inputs, true), 1, Qt::AlignTop);
    columns->addWidget(_column(_outputHeading, _outputs, false), 1, Qt::AlignTop);
    content()->addWidget(_title);
    content()->addLayout(columns, 1);
    content()->addWidget(_hint);
    _retranslate();
    _refill();
    _device = Device::instance().listenExceptProgress([this] { _refill(); });
}

QWidget* RenameDialog::_column(QLabel* heading, std::array<QLineEdit*, outputCount>& fields,
                               bool inputs) {
    auto* column = new QWidget(panel());
    auto* grid = new QGridLayout(column);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(heading, 0, 0, 1, 4, Qt::AlignCenter);
    for (int channel = 0; channel < outputCount; ++channel) {
        // Each field is labelled with the channel's default name, not its custom one.
        auto* label = new QLabel(QString::fromLatin1(Device::defaultName(channel).data()), column);
        auto* field = new QLineEdit(column);
        field->setObjectName(QStringLiteral("nameField"));
        field->setAlignment(Qt::AlignCenter);
        NameLengthValidator::limit(field);
        // The dialog filters every field's events, so the loss of focus reaches `eventFilter`.
        field->installEventFilter(this);
        connect(field, &QLineEdit::returnPressed, this, [field, channel, inputs] {
            // The name is the text when Enter is pressed. The device notification that follows
            // refills the other fields.
            const auto name = field->text().toStdString();
            inputs ? Device::instance().setInputName(channel, name)
                   : Device::instance().setOutputName(channel, name);
        });
        fields[static_cast<std::size_t>(channel)] = field;
        // Two channels per row below the heading: channel 5 goes to row 3, with its label in grid
        // column 2 and its field in column 3.
        const int row = 1 + channel / 2;
        const int column2 = (channel % 2) * 2;
        grid->addWidget(label, row, column2);
        grid->addWidget(field, row, column2 + 1);
    }
    return column;
}

// A field that loses the focus shows the stored name again: only Enter confirms.
bool RenameDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut) {
        // All fields are refilled, not only the watched one.
        _refill();
    }
    // The event is passed on and never consumed, so the field still handles its own focus change.
    return BackdropDialog::eventFilter(watched, event);
}

void RenameDialog::_refill() {
    const auto& device = Device::instance();
    for (int channel = 0; channel < outputCount; ++channel) {
        auto* input = _inputs[static_cast<std::size_t>(channel)];
        auto* output = _outputs[static_cast<std::size_t>(channel)];
        // The field being typed into keeps what is being typed.
        if (!input->hasFocus()) {
            input->setText(QString::fromStdString(device.customInputName(channel)));
        }
        if (!output->hasFocus()) {
            output->setText(QString::fromStdString(device.customOutputName(channel)));
        }
    }
}

void RenameDialog::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        _retranslate();
    }
    BackdropDialog::changeEvent(event);
}

void RenameDialog::_retranslate() {
    _title->setText(tr("Channel Rename"));
    _inputHeading->setText(tr("Input Channel"));
    _outputHeading->setText(tr("Output Channel"));
    _hint->setText(tr("Press Enter to confirm modification"));
}
