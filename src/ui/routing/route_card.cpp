/*
 * A card of fixed size whose name, level box and remove button are filled by showRoute; the level
 * box and the remove button report back through callbacks the owner sets, and the background is
 * painted from the current look.
 */
#include "ui/routing/route_card.h"

#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <utility>

#include "ui/routing/remove_button.h"
#include "widgets/fitted_text.h"
#include "widgets/tuning_digit_box.h"

RouteCard::RouteCard(QWidget* parent)
    : QWidget(parent),
      _name(new QLabel(this)),
      _level(new TuningDigitBox(this)),
      _remove(new RemoveButton(this)) {
    setObjectName(QStringLiteral("routeCard"));
    setFixedSize(CardStyle::cardSize);
    _name->setAlignment(Qt::AlignCenter);
    // The click goes to whatever callback is set when it happens, so setOnRemove may come before
    // or after construction; with none set, the click does nothing.
    connect(_remove, &QToolButton::clicked, this, [this] {
        if (_onRemove) {
            _onRemove();
        }
    });
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 4, 0, 4);
    layout->setSpacing(2);
    layout->addWidget(_name);
    layout->addWidget(_level, 0, Qt::AlignHCenter);
}

void RouteCard::showRoute(const QString& name, int nameSize, int level, bool editable,
                          bool outputDisabled) {
    FittedText::show(_name, name, CardStyle::nameWidth, nameSize);
    _level->setValue(level);
    _level->setBoxEnabled(editable);
    // Removal needs both an editable view and an output the processor has.
    _remove->setEnabled(editable && !outputDisabled);
    const auto look = outputDisabled ? CardStyle::Look::dimmed : CardStyle::Look::enabled;
    // Repaints only when the look changes between enabled and dimmed.
    if (std::exchange(_look, look) != look) {
        update();
    }
}

void RouteCard::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    CardStyle::paintBackground(painter, rect(), _look);
}

void RouteCard::setOnLevel(std::function<void(int)> onLevel) {
    _level->setOnChanged(
        [onLevel = std::move(onLevel)](double value) { onLevel(static_cast<int>(value)); });
}

void RouteCard::setOnRemove(std::function<void()> onRemove) {
    _onRemove = std::move(onRemove);
}

// The remove button sits on the top right corner, over the name.
