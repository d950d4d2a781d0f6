/*
 * Computes an output's response at any frequencies straight from its settings, in dB or as complex
 * values. The dB path never forms a transfer function: crossovers are summed root by root from
 * their zeros, poles and gain, and each peaking band is a ratio of two short expressions built
 * from a Point per frequency and a Section per band. The complex path evaluates the same filters
 * at e^iw, the crossovers from their roots and the bands from cookbook coefficients.
 */
#include "core/response/output_response.h"

#include <algorithm>
#include <cmath>

#include "core/models/cross_over.h"
#include "core/response/filters.h"

namespace {

// 10/ln 10: applied to ln |x|^2 it gives 20 log10 |x|.
constexpr double dbPerLn = 10.0 / filters::ln10;

double angleOf(double frequency) {
    return filters::twoPi * frequency / filters::sampleRate;
}

// |e^iw - c|^2 summed in dB over the roots, written so that roots next to z = 1 lose nothing
// to cancellation.
double rootsDb(const ComplexArray& roots, double w) {
    const double half = std::sin(w / 2.0);
    const double cosineMinusOne = -2.0 * half * half;
    const double sine = std::sin(w);
    double db = 0;
    for (const auto& root : roots) {
        // cos w - 1 is taken as -2 sin^2(w/2) and added to 1 - Re c, so neither difference
        // subtracts two values near 1.
        const double real = cosineMinusOne + (1.0 - root.real());
        const double imaginary = sine - root.imag();
        db += dbPerLn * std::log(real * real + imaginary * imaginary);
    }
    return db;
}

double passDb(const filters::Zpk& filter, double w) {
    // 20 log10 of the gain, plus each zero's distance in dB, less each pole's.
    return 2.0 * dbPerLn * std::log(filter.gain) + rootsDb(filter.zeros, w) -
           rootsDb(filter.poles, w);
}

std::complex<double> zpkAt(const filters::Zpk& filter, std::complex<double> z) {
    std::complex<double> h = filter.gain;
    for (const auto& zero : filter.zeros) {
        h *= z - zero;
    }
    for (const auto& pole : filter.poles) {
        h /= z - pole;
    }
    return h;
}

// b and a hold the coefficients of z^-k.
std::complex<double> transferAt(const filters::TransferFunction& filter,
                                std::complex<double> inverse) {
    std::complex<double> numerator = 0;
    std::complex<double> denominator = 0;
    std::complex<double> power = 1;
    // One pass forms both polynomials in z^-1, so b and a may differ in length; the caller passes
    // conj(z), which on the unit circle is z^-1.
    for (std::size_t k = 0; k < std::max(filter.b.size(), filter.a.size()); ++k) {
        if (k < filter.b.size()) {
            numerator += filter.b[k] * power;
        }
        if (k < filter.a.size()) {
            denominator += filter.a[k] * power;
        }
        power *= inverse;
    }
    return numerator / denominator;
}

double cosineMinusOneOf(double w) {
    const double half = std::sin(w / 2.0);
    return -2.0 * half * half;
}

}  // namespace

OutputResponse::Point OutputResponse::point(double frequency) {
    const double w = angleOf(frequency);
    const double sine = std::sin(w);
    // Per frequency: cos w - 1 and sin^2 w, the only values of w that peakingPower reads.
    return {cosineMinusOneOf(w), sine * sine};
}

OutputResponse::Section OutputResponse::section(double centre, double gain, double q) {
    const double w0 = angleOf(centre);
    const double sine = std::sin(w0);
    // The last field is 10^(gain/20), the square of the cookbook's A; at w = w0 d is 0 and the
    // power is its square, so a 6 dB band gives exactly 6 dB at its centre. At w = 0 sin^2 w makes
    // k 0 and the power 1, so 0 dB.
    return {w0,
            cosineMinusOneOf(w0),
            sine,
            std::cos(w0) / sine,
            sine * sine / (16.0 * q * q),
            std::pow(10.0, gain / 20.0)};
}

double OutputResponse::peakingPower(const Section& section, const Point& point) {
    const double d = (point.cosineMinusOne - section.cosineMinusOne) / 2.0;
    const double d2 = d * d;
    const double k = section.k * point.sineSq;
    return (d2 + k * section.a2) / (d2 + k / section.a2);
}

double OutputResponse::peakingDb(const Section& section, const Point& point) {
    return dbPerLn * std::log(peakingPower(section, point));
}

double OutputResponse::peakingDb(double centre, double gain, double q, const Point& point) {
    return peakingDb(section(centre, gain, q), point);
}

OutputResponse::Slopes OutputResponse::peakingSlopes(const Section& section, const Point& point) {
    const double d = (point.cosineMinusOne - section.cosineMinusOne) / 2.0;
    const double d2 = d * d;
    const double k = section.k * point.sineSq;
    const double a2 = section.a2;
    const double numerator = d2 + k * a2;
    const double denominator = d2 + k / a2;
    // d(d^2)/dw0 = d sin w0 and dk/dw0 = 2 k cot w0; w0 grows with the centre, so the
    // derivative by its logarithm takes a factor w0.
    const double dD2 = d * section.sine;
    const double dK = 2.0 * k * section.cotangent;
    const double byW0 = dbPerLn * ((dD2 + dK * a2) / numerator - (dD2 + dK / a2) / denominator);
    // The power, then the derivative of the dB by ln centre, by the gain in dB (0.5 is dbPerLn
    // times ln10/20) and by ln q, since k varies as 1/q^2.
    return {
        numerator / denominator,
        byW0 * section.w0,
        0.5 * (k * a2 / numerator + k / (a2 * denominator)),
        -2.0 * k * dbPerLn * (a2 / numerator - 1.0 / (a2 * denominator)),
    };
}

std::vector<double> OutputResponse::crossOverDb(const CrossOverModel& crossOver,
                                                std::span<const double> frequencies) {
    // Both crossovers are designed once, then summed in dB at each frequency.
    const auto high =
        filters::highpassZpk(CrossOver::orderOfSlope(crossOver.highSlope), crossOver.highFrequency);
    const auto low =
        filters::lowpassZpk(CrossOver::orderOfSlope(crossOver.lowSlope), crossOver.lowFrequency);
    std::vector<double> db;
    db.reserve(frequencies.size());
    for (const double frequency : frequencies) {
        const double w = angleOf(frequency);
        db.push_back(passDb(high, w) + passDb(low, w));
    }
    return db;
}

std::vector<double> OutputResponse::bandsDb(const ChannelEqualizers& bands,
                                            std::span<const double> frequencies) {
    std::vector<Section> sections;
    // Bands of gain 0 are left out, as A = 1 makes a section 1 everywhere; gains are divided by
    // 100 to dB and Q by 10.
    for (const auto& band : bands) {
        // As the curve does, a Q of 0 is taken as a very small one.
        if (band.gain != 0) {
            sections.push_back(section(band.frequency, band.gain / 100.0, band.q / 10.0 + 1e-6));
        }
    }
    std::vector<double> db(frequencies.size(), 0.0);
    for (std::size_t i = 0; i < frequencies.size(); ++i) {
        const auto at = point(frequencies[i]);
        double power = 1.0;
        for (const auto& each : sections) {
            power *= peakingPower(each, at);
        }
        // The band powers are multiplied and one logarithm taken: two sections of power 2 give 4,
        // about 6.02 dB.
        db[i] = dbPerLn * std::log(power);
    }
    return db;
}

std::vector<double> OutputResponse::db(const OutputSettings& settings,
                                       std::span<const double> frequencies) {
    auto db = crossOverDb(settings.crossOver, frequencies);
    const auto bands = bandsDb(settings.bands, frequencies);
    for (std::size_t i = 0; i < db.size(); ++i) {
        // Magnitudes multiply, so their dB values add.
        db[i] += bands[i];
    }
    return db;
}

std::vector<std::complex<double>> OutputResponse::complexAt(const OutputSettings& settings,
                                                            std::span<const double> frequencies) {
    const auto& crossOver = settings.crossOver;
    const auto high =
        filters::highpassZpk(CrossOver::orderOfSlope(crossOver.highSlope), crossOver.highFrequency);
    const auto low =
        filters::lowpassZpk(CrossOver::orderOfSlope(crossOver.lowSlope), crossOver.lowFrequency);
    std::vector<filters::TransferFunction> bands;
    for (const auto& band : settings.bands) {
        if (band.gain != 0) {
            // peekFilter takes Q before gain, unlike section.
            bands.push_back(
                filters::peekFilter(band.frequency, band.q / 10.0 + 1e-6, band.gain / 100.0));
        }
    }
    std::vector<std::complex<double>> response;
    response.reserve(frequencies.size());
    for (const double frequency : frequencies) {
        // z = e^iw on the unit circle; the bands' coefficients are of z^-k, so they are given
        // conj(z).
        const auto z = std::polar(1.0, angleOf(frequency));
        auto h = zpkAt(high, z) * zpkAt(low, z);
        for (const auto& band : bands) {
            h *= transferAt(band, std::conj(z));
        }
        response.push_back(h);
    }
    return response;
}
