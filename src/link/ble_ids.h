#pragma once

#include <QString>

// The processor's GATT layout, as lower-case canonical UUID texts.
namespace bleIds {

inline const QString service = QStringLiteral("0000ae00-0000-1000-8000-00805f9b34fb");
// The application writes its frames here, without response.
inline const QString writeCharacteristic = QStringLiteral("0000ae01-0000-1000-8000-00805f9b34fb");
// The processor indicates its frames here.
inline const QString indicateCharacteristic =
    QStringLiteral("0000ae02-0000-1000-8000-00805f9b34fb");

}  // namespace bleIds
