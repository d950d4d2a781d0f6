/*
 * Draws an output's card at the top of its routing column. The card is a fixed-size box with
 * either an editable label, whose submitted text renames the device output, or a plain centred
 * label. Pressing the card, or tapping the editable label, selects the output in Volume.
 * `setSelected` mirrors the selection in a style property and in the label.
 */
#include "ui/routing/output_card.h"

#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

#include "core/models/device.h"
#include "core/models/volume.h"
#include "widgets/editable_label.h"
#include "widgets/fitted_text.h"
#include "widgets/style_property.h"

namespace {

constexpr QSize cardSize{60, 25};

}  // namespace

OutputCard::OutputCard(int output, bool editableName, QWidget* parent)
    : QWidget(parent), _output(output) {
    setObjectName(QStringLiteral("outputCard"));
    setAttribute(Qt::WA_StyledBackground);
    setFixedSize(cardSize);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // Only one of `_editable` and `_plain` is made; the other stays null, which is how `setName`
    // and `setSelected` tell them apart.
    if (editableName) {
        _editable = new EditableLabel(this);
        connect(_editable, &EditableLabel::submitted, this, [output](const QString& text) {
            Device::instance().setOutputName(output, text.toStdString());
        });
        connect(_editable, &EditableLabel::tapped, this,
                [output](bool) { Volume::selectOutput(output); });
        layout->addWidget(_editable);
    } else {
        _plain = new QLabel(this);
        _plain->setAlignment(Qt::AlignCenter);
        layout->addWidget(_plain);
    }
}

void OutputCard::setName(const QString& name, int size) {
    if (_editable != nullptr) {
        _editable->setFit(size, nameWidth);
        if (_editable->label() != name) {
            _editable->setLabel(name);
        }
        return;
    }
    FittedText::show(_plain, name, nameWidth, size);
}

void OutputCard::setSelected(bool selected) {
    StyleProperty::set(this, "selected", selected);
    if (_editable != nullptr && _editable->isSelected() != selected) {
        _editable->setSelected(selected);
    }
}

void OutputCard::mousePressEvent(QMouseEvent* event) {
    // Other buttons do nothing.
    if (event->button() == Qt::LeftButton) {
        Volume::selectOutput(_output);
    }
}
