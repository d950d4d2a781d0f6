#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <vector>

#include "core/base/lifetime.h"

// Pages that are not on screen hear of a new language later: when they are shown, or one page
// at a time after the switch. A switch then retranslates at once only what the user sees, and no
// single pass of the event loop carries every page's texts and lists.
class LazyRetranslation : public QObject {
    Q_OBJECT

public:
    // Far enough apart that the event loop waits between two pages: work due at once would keep
    // it busy through all of them in one piece.
    static constexpr int catchUpSpacingMs = 40;

    explicit LazyRetranslation(QObject* parent = nullptr);

    void watch(QWidget* page);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Whether `page` still shows the texts of the previous language.
    bool _isBehind(const QWidget* page) const;
    void _scheduleCatchUp();
    void _catchUp(QWidget* page);

    std::vector<QPointer<QWidget>> _behind;
    bool _scheduled = false;
    bool _delivering = false;
    Lifetime _lifetime;
};
