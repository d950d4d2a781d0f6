#pragma once

#include <functional>
#include <optional>

#include <QCoreApplication>
#include <QString>

// Typing may go past what a box holds: what is committed is held at the nearest limit, and a short
// message says so, naming what the box holds ("Delay limited to 20.00 ms"). A text that is no
// number leaves the value as it was, and the message says why.
class TypedLimit {
    Q_DECLARE_TR_FUNCTIONS(TypedLimit)

public:
    // `quantity` is asked for when a message is shown, so that it is in the language shown then.
    TypedLimit(double min, double max, int decimals, std::function<QString()> quantity,
               QString unit);

    // `typed` within the limits: a value beyond one is held at it, and the message shown.
    double hold(double typed) const;
    // Says that `text` is no number and the value stays `kept`, or that nothing is taken.
    void refuse(const QString& text, std::optional<double> kept) const;

private:
    QString _shown(double value) const;

    double _min;
    double _max;
    int _decimals;
    std::function<QString()> _quantity;
    QString _unit;
};
