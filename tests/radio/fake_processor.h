#pragma once

#include <QByteArray>
#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusReply>
#include <QString>
#include <QStringList>
#include <QVariant>

// The test's handle on the processor that tests/radio/fake_bluez.py serves on the private bus.
class FakeProcessor {
public:
    static inline const QString address = QStringLiteral("C0:FF:EE:00:A0:01");
    static inline const QString name = QStringLiteral("KESTOVAR-DSP");
    static inline const QByteArray manufacturerData = QByteArray::fromHex("4b530107");

    // Every write without response to ae01 so far, in arrival order.
    QStringList writtenHex() {
        const QDBusReply<QStringList> reply = _control.call(QStringLiteral("WrittenValues"));
        return reply.value();
    }

    // Sends an indication on ae02; false when the processor refused (indications off).
    bool indicate(const QByteArray& value) {
        return _control.call(QStringLiteral("Indicate"), value).type() !=
               QDBusMessage::ErrorMessage;
    }

    // The nth write without response from now fails.
    bool refuseWrite(unsigned n) {
        return _control.call(QStringLiteral("RefuseWrite"), n).type() != QDBusMessage::ErrorMessage;
    }

    bool dropConnection() {
        return _control.call(QStringLiteral("DropConnection")).type() != QDBusMessage::ErrorMessage;
    }

    bool isConnected() {
        QDBusInterface device(QStringLiteral("org.bluez"), devicePath(),
                              QStringLiteral("org.freedesktop.DBus.Properties"),
                              QDBusConnection::systemBus());
        const QDBusReply<QVariant> reply =
            device.call(QStringLiteral("Get"), QStringLiteral("org.bluez.Device1"),
                        QStringLiteral("Connected"));
        return reply.value().toBool();
    }

private:
    static QString devicePath() {
        return QStringLiteral("/org/bluez/hci0/dev_") + QString(address).replace(':', '_');
    }

    QDBusInterface _control{QStringLiteral("org.bluez"), QStringLiteral("/"),
                            QStringLiteral("org.bluez.Mock"), QDBusConnection::systemBus()};
};
