#include "ui/routing/card_style.h"

#include <QVariant>

#include "widgets/style_property.h"

namespace {

const char* nameOf(CardStyle::Look look) {
    switch (look) {
        case CardStyle::Look::dimmed:
            return "dimmed";
        case CardStyle::Look::disabled:
            return "disabled";
        default:
            return "enabled";
    }
}

}  // namespace

void CardStyle::setLook(QWidget* card, Look look) {
    StyleProperty::set(card, "look", QString::fromLatin1(nameOf(look)));
}
