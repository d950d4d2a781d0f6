#pragma once

#include <complex>
#include <span>
#include <vector>

#include "core/response/output_settings.h"

// The gain of an output's EQ bands and crossovers at any frequency, where the EQ curve has its
// own fixed grid: for measurements sampled elsewhere and for the automatic EQ.
//
// A peaking section of the Audio EQ Cookbook, written with d = (cos w - cos w0) / 2 and
// k = sin^2 w0 sin^2 w / (16 Q^2), has |H|^2 = (d^2 + k A^2) / (d^2 + k / A^2) with
// A^2 = 10^(gain / 20). With cos x - 1 = -2 sin^2(x / 2) kept for each frequency and centre,
// nothing is lost to cancellation at 20 Hz, a point costs no function of the library but the
// logarithm of the dB (none at all in the power domain), and the derivatives come in closed
// form.
class OutputResponse {
public:
    // What a peaking section's gain needs of one frequency.
    struct Point {
        double cosineMinusOne;  // cos w - 1
        double sineSq;          // sin^2 w
    };
    // What it needs of one section.
    struct Section {
        double w0;
        double cosineMinusOne;  // cos w0 - 1
        double sine;            // sin w0
        double cotangent;       // cos w0 / sin w0
        double k;               // sin^2 w0 / (16 Q^2)
        double a2;              // A^2
    };

    static Point point(double frequency);
    static Section section(double centre, double gain, double q);
    // |H|^2 of a peaking section at `point`.
    static double peakingPower(const Section& section, const Point& point);
    // Its gain in dB.
    static double peakingDb(const Section& section, const Point& point);
    static double peakingDb(double centre, double gain, double q, const Point& point);
    // Its derivatives by the logarithm of the centre frequency, by the gain in dB and by the
    // logarithm of Q, with |H|^2 itself.
    struct Slopes {
        double power;
        double byLogCentre;
        double byGain;
        double byLogQ;
    };
    static Slopes peakingSlopes(const Section& section, const Point& point);

    // Both crossovers' gain in dB at each frequency.
    static std::vector<double> crossOverDb(const CrossOverModel& crossOver,
                                           std::span<const double> frequencies);
    // The EQ bands' gain in dB at each frequency.
    static std::vector<double> bandsDb(const ChannelEqualizers& bands,
                                       std::span<const double> frequencies);
    // The whole output's gain in dB at each frequency, every band counted as the curve counts it.
    static std::vector<double> db(const OutputSettings& settings,
                                  std::span<const double> frequencies);
    // Its complex response, phase included, as the curve evaluates its filters: for outputs
    // heard together, whose phases decide how they sum.
    static std::vector<std::complex<double>> complexAt(const OutputSettings& settings,
                                                       std::span<const double> frequencies);
};
