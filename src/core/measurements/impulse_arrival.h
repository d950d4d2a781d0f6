#pragma once

#include "core/measurements/impulse.h"
#include "core/store/cross_over_model.h"

// When an impulse arrives, how sure that is, and its polarity. The impulse is first limited to
// the band the output plays (zero-phase, so that limiting it moves nothing in time): a
// subwoofer's raw peak is broad and a tweeter's hides in the noise of the bands it does not play.
// The arrival is the peak of that band's envelope (the magnitude of its analytic signal),
// placed between samples by a parabola; the confidence is that peak over the envelope's RMS in
// the impulse's last quarter, where only noise is left.
class ImpulseArrival {
public:
    // Below this the arrival is not to be trusted, and the output is refused.
    static constexpr double minimumConfidence = 12;

    struct Passband {
        double low = 20;
        double high = 20000;
    };
    // Between the crossovers that are on.
    static Passband passbandOf(const CrossOverModel& crossOver);

    struct Estimate {
        double arrival = 0;     // seconds from the measurement's time zero
        double confidence = 0;  // dB
        bool inverted = false;

        bool trusted() const { return confidence >= minimumConfidence; }
    };

    static Estimate of(const Impulse& impulse, Passband passband);
};
