/*
 * Stacks the two captions in a vertical layout with stretches, so that "Output" stays at the top,
 * "Input" at the bottom, and an optional middle widget is centred between them.
 */
#include "ui/routing/route_captions.h"

#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>

RouteCaptions::RouteCaptions(QWidget* parent, QWidget* middle)
    : QWidget(parent), _output(new QLabel(this)), _input(new QLabel(this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(_output);
    layout->addStretch(1);
    // Without a middle widget, one stretch separates the captions.
    if (middle != nullptr) {
        layout->addWidget(middle);
        layout->addStretch(1);
    }
    layout->addWidget(_input);
    _retranslate();
}

void RouteCaptions::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        _retranslate();
    }
    QWidget::changeEvent(event);
}

void RouteCaptions::_retranslate() {
    _output->setText(tr("Output"));
    _input->setText(tr("Input"));
}
