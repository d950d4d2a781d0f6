#pragma once

#include <array>

#include <QString>

#include "core/store/mode_model.h"

// The impulse files last chosen for time alignment for each output of a processor (by its id),
// with the sample of a WAV file at its time zero, kept between runs in the user's settings.
class ImpulseMemory {
public:
    struct Chosen {
        QString path;  // empty where none was chosen
        int timeZero = 0;

        bool operator==(const Chosen&) const = default;
    };
    using Outputs = std::array<Chosen, outputCount>;

    ImpulseMemory() = delete;

    static Outputs load(const QString& processor);
    static void save(const QString& processor, const Outputs& outputs);
};
