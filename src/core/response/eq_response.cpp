#include "core/response/eq_response.h"

#include <cmath>

#include "core/base/console.h"
#include "core/models/cross_over.h"
#include "core/models/equalizer.h"
#include "core/protocol/processor_events.h"
#include "core/store/data_center.h"

namespace {

using Table = std::array<double, EqResponse::gridSize>;

// Offsets that keep a peaking section defined at Q 0; its gain takes one too, as every curve drawn
// so far did (a flat band is not evaluated at all).
constexpr double nudge = 1e-6;
// Sections up to fourth order (five coefficients) take the precomputed powers.
constexpr std::size_t tabulatedPowers = 5;

struct Grid {
    ComplexArray w;
    ComplexArray frequencies;
    // cos(k w) and sin(k w) for k = 0 to 4: the powers of e^-iw without their sign.
    std::array<Table, tabulatedPowers> cosines{};
    std::array<Table, tabulatedPowers> sines{};
    // cos w - 1, without the cancellation of subtracting it.
    Table cosineMinusOne{};

    Grid() {
        w = filters::logspace(filters::log10(0.0007123792865282978),
                              filters::log10(0.7123792865282977));
        frequencies = w.multiplyScalar(filters::sampleRate).divideScalar(filters::twoPi);
        for (std::size_t k = 0; k < tabulatedPowers; ++k) {
            for (std::size_t i = 0; i < EqResponse::gridSize; ++i) {
                const double angle = static_cast<double>(k) * w[i].real();
                cosines[k][i] = std::cos(angle);
                sines[k][i] = std::sin(angle);
            }
        }
        for (std::size_t i = 0; i < EqResponse::gridSize; ++i) {
            const double half = std::sin(w[i].real() / 2.0);
            cosineMinusOne[i] = -2.0 * half * half;
        }
    }
};

const Grid& grid() {
    static const Grid instance;
    return instance;
}

// |sum b_k e^-ikw|^2 / |sum a_k e^-ikw|^2 and the quotient itself, for real coefficients of up
// to five terms. One pass per point with the tabulated powers: no complex exponential, no complex
// product.
template <std::size_t B, std::size_t A>
void evaluateTabulated(const std::array<double, B>& b, const std::array<double, A>& a,
                       Table& magnitude, EqResponse::SplitComplex& response) {
    const auto& g = grid();
    for (std::size_t i = 0; i < EqResponse::gridSize; ++i) {
        double numeratorReal = 0.0;
        double numeratorImaginary = 0.0;
        for (std::size_t k = 0; k < B; ++k) {
            numeratorReal += b[k] * g.cosines[k][i];
            numeratorImaginary += b[k] * g.sines[k][i];
        }
        double denominatorReal = 0.0;
        double denominatorImaginary = 0.0;
        for (std::size_t k = 0; k < A; ++k) {
            denominatorReal += a[k] * g.cosines[k][i];
            denominatorImaginary += a[k] * g.sines[k][i];
        }
        const double denominator =
            denominatorReal * denominatorReal + denominatorImaginary * denominatorImaginary;
        magnitude[i] =
            (numeratorReal * numeratorReal + numeratorImaginary * numeratorImaginary) / denominator;
        // The tabulated sines carry no sign: N = Nr - i Ni and D = Dr - i Di, and
        // N / D = N conj(D) / |D|^2.
        response.real[i] =
            (numeratorReal * denominatorReal + numeratorImaginary * denominatorImaginary) /
            denominator;
        response.imaginary[i] =
            (numeratorReal * denominatorImaginary - numeratorImaginary * denominatorReal) /
            denominator;
    }
}

template <std::size_t N>
std::array<double, N> realParts(const ComplexArray& coefficients) {
    std::array<double, N> values{};
    for (std::size_t k = 0; k < N; ++k) {
        values[k] = coefficients[k].real();
    }
    return values;
}

template <std::size_t N>
bool evaluateOfSize(const filters::TransferFunction& filter, Table& magnitude,
                    EqResponse::SplitComplex& response) {
    if (filter.b.size() != N || filter.a.size() != N) {
        return false;
    }
    evaluateTabulated(realParts<N>(filter.b), realParts<N>(filter.a), magnitude, response);
    return true;
}

void evaluate(const filters::TransferFunction& filter, Table& magnitude,
              EqResponse::SplitComplex& response) {
    // Peaking sections have three coefficients, crossovers of order n have n + 1.
    if (evaluateOfSize<3>(filter, magnitude, response) ||
        evaluateOfSize<1>(filter, magnitude, response) ||
        evaluateOfSize<2>(filter, magnitude, response) ||
        evaluateOfSize<4>(filter, magnitude, response) ||
        evaluateOfSize<5>(filter, magnitude, response)) {
        return;
    }
    const auto direct = filters::freqz(filter.b, filter.a, grid().w);
    for (std::size_t i = 0; i < EqResponse::gridSize; ++i) {
        magnitude[i] = std::norm(direct[i]);
        response.real[i] = direct[i].real();
        response.imaginary[i] = direct[i].imag();
    }
}

// |e^iw - c|^2 for every root c: (cos w - 1 + (1 - Re c))^2 + (sin w - Im c)^2, so that roots
// next to z = 1 lose nothing to cancellation.
void multiplyByRootDistances(const ComplexArray& roots, Table& product, bool divide) {
    const auto& g = grid();
    for (const auto& root : roots) {
        const double offset = 1.0 - root.real();
        const double imaginary = root.imag();
        for (std::size_t i = 0; i < EqResponse::gridSize; ++i) {
            const double real = g.cosineMinusOne[i] + offset;
            const double sine = g.sines[1][i] - imaginary;
            const double distance = real * real + sine * sine;
            product[i] = divide ? product[i] / distance : product[i] * distance;
        }
    }
}

// prod (e^iw - c) over the roots, with e^iw - c written as above.
EqResponse::SplitComplex rootProduct(const ComplexArray& roots) {
    const auto& g = grid();
    EqResponse::SplitComplex product;
    product.real.fill(1.0);
    product.imaginary.fill(0.0);
    for (const auto& root : roots) {
        const double offset = 1.0 - root.real();
        const double imaginary = root.imag();
        for (std::size_t i = 0; i < EqResponse::gridSize; ++i) {
            const double real = g.cosineMinusOne[i] + offset;
            const double sine = g.sines[1][i] - imaginary;
            const double productReal = product.real[i] * real - product.imaginary[i] * sine;
            product.imaginary[i] = product.real[i] * sine + product.imaginary[i] * real;
            product.real[i] = productReal;
        }
    }
    return product;
}

// Crossovers are evaluated from their zeros and poles: the expanded polynomials of order 3 and 4
// nearly cancel at low frequencies, the factors do not. The bilinear transform leaves as many
// zeros as poles, so H(e^iw) = k prod (e^iw - zero) / prod (e^iw - pole) with no power of e^iw
// left over.
void evaluate(const filters::Zpk& filter, Table& magnitude, EqResponse::SplitComplex& response) {
    magnitude.fill(filter.gain * filter.gain);
    multiplyByRootDistances(filter.zeros, magnitude, false);
    multiplyByRootDistances(filter.poles, magnitude, true);
    const auto numerator = rootProduct(filter.zeros);
    const auto denominator = rootProduct(filter.poles);
    for (std::size_t i = 0; i < EqResponse::gridSize; ++i) {
        const double scale = filter.gain / (denominator.real[i] * denominator.real[i] +
                                            denominator.imaginary[i] * denominator.imaginary[i]);
        response.real[i] = scale * (numerator.real[i] * denominator.real[i] +
                                    numerator.imaginary[i] * denominator.imaginary[i]);
        response.imaginary[i] = scale * (numerator.imaginary[i] * denominator.real[i] -
                                         numerator.real[i] * denominator.imaginary[i]);
    }
}

// A peaking band at 0 dB passes every frequency unchanged, whatever its frequency and Q: it is
// one on the whole grid without being evaluated. Most bands of a tune are flat, and showing
// another channel evaluated all 36 (1.2 of the 5.5 million instructions of a channel click).
void evaluatePeak(int frequency, double q, double gain, Table& magnitude,
                  EqResponse::SplitComplex& response) {
    if (gain == 0.0) {
        magnitude.fill(1.0);
        response.real.fill(1.0);
        response.imaginary.fill(0.0);
        return;
    }
    evaluate(filters::peekFilter(frequency, q + nudge, gain + nudge), magnitude, response);
}

}  // namespace

EqResponse::EqResponse()
    : _magnitudes(filterCount), _responses(filterCount), _revision(++_lastRevision) {
    for (auto& magnitude : _magnitudes) {
        magnitude.fill(1.0);
    }
    for (auto& response : _responses) {
        response.real.fill(1.0);
        response.imaginary.fill(0.0);
    }
    for (std::size_t i = 0; i < gridSize; ++i) {
        _curve[i] = {grid().frequencies[i].real(), 0.0};
    }
}

const ComplexArray& EqResponse::W() {
    return grid().w;
}

const ComplexArray& EqResponse::FREQS() {
    return grid().frequencies;
}

const EqResponse::Magnitudes& EqResponse::magnitudeSquared(std::size_t filter) const {
    return _magnitudes.at(filter);
}

const EqResponse::SplitComplex& EqResponse::complexResponse() const {
    if (_complexRevision == _revision) {
        return _complex;
    }
    _complex = _responses[0];
    for (std::size_t f = 1; f < filterCount; ++f) {
        const auto& factor = _responses[f];
        for (std::size_t i = 0; i < gridSize; ++i) {
            const double real =
                _complex.real[i] * factor.real[i] - _complex.imaginary[i] * factor.imaginary[i];
            _complex.imaginary[i] =
                _complex.real[i] * factor.imaginary[i] + _complex.imaginary[i] * factor.real[i];
            _complex.real[i] = real;
        }
    }
    _complexRevision = _revision;
    return _complex;
}

const EqResponse::Magnitudes& EqResponse::phases() const {
    if (_phasesRevision == _revision) {
        return _phases;
    }
    const auto& h = complexResponse();
    for (std::size_t i = 0; i < gridSize; ++i) {
        _phases[i] = std::atan2(h.imaginary[i], h.real[i]) * (180.0 / filters::pi);
    }
    _phasesRevision = _revision;
    return _phases;
}

void EqResponse::changePeekFilter(int band, int frequency, double gain, double q) {
    const auto b = static_cast<std::size_t>(band);
    evaluatePeak(frequency, q, gain, _magnitudes.at(b), _responses.at(b));
    _bands.at(b).reset();
    updateResponse();
}

void EqResponse::changePassFilter(std::string_view kind, int order, int frequency) {
    const bool high = kind == "high";
    const auto filter =
        high ? filters::highpassZpk(order, frequency) : filters::lowpassZpk(order, frequency);
    const std::size_t index = high ? highPassFilter : lowPassFilter;
    evaluate(filter, _magnitudes[index], _responses[index]);
    _passes[high ? 0 : 1].reset();
    updateResponse();
}

void EqResponse::updateResponse() {
    Table product = _magnitudes[0];
    for (std::size_t f = 1; f < filterCount; ++f) {
        const auto& magnitude = _magnitudes[f];
        for (std::size_t i = 0; i < gridSize; ++i) {
            product[i] *= magnitude[i];
        }
    }
    // 20 log10 |H| = 10 ln |H|^2 / ln 10.
    for (std::size_t i = 0; i < gridSize; ++i) {
        _curve[i].gain = 10.0 * std::log(product[i]) / filters::ln10;
    }
    _revision = ++_lastRevision;
}

void EqResponse::initFilters() {
    _bands.fill(std::nullopt);
    _passes.fill(std::nullopt);
    _sync();
}

void EqResponse::_listenToControllers() {
    _subscriptions.push_back(Equalizer::instance().listen([this] { _sync(); }));
    _subscriptions.push_back(CrossOver::instance().listen([this] { _sync(); }));
}

void EqResponse::followStore() {
    _listenToControllers();
    _subscriptions.push_back(ProcessorEvents::dataUpdated().listen([this](const std::monostate&) {
        Console::line("*** topicDataUpdated");
        initFilters();
    }));
    initFilters();
}

// Replaced data reaches it through the controllers, which notify whenever the settings are
// replaced.
void EqResponse::followChannel(int channel) {
    _followed = channel;
    _listenToControllers();
    initFilters();
}

void EqResponse::_sync() {
    const int channel = _followed.value_or(DataCenter::selectedChannel);
    if (channel != _channel) {
        _channel = channel;
        _bands.fill(std::nullopt);
        _passes.fill(std::nullopt);
    }
    bool changed = false;
    for (std::size_t band = 0; band < bandFilters; ++band) {
        changed |= _syncBand(channel, band);
    }
    changed |= _syncPass(highPassFilter,
                         {CrossOver::getHighOrder(channel), CrossOver::getHighFrequency(channel)});
    changed |= _syncPass(lowPassFilter,
                         {CrossOver::getLowOrder(channel), CrossOver::getLowFrequency(channel)});
    if (changed) {
        updateResponse();
    }
}

bool EqResponse::_syncBand(int channel, std::size_t band) {
    const auto& stored =
        DataCenter::activeMode.equalizers.at(static_cast<std::size_t>(channel)).at(band);
    const BandInput input{stored.frequency, stored.gain, stored.q};
    if (_bands[band] == input) {
        return false;
    }
    const auto& equalizer = Equalizer::instance();
    const int b = static_cast<int>(band);
    evaluatePeak(equalizer.frequency(channel, b), equalizer.qValue(channel, b),
                 equalizer.gain(channel, b), _magnitudes[band], _responses[band]);
    _bands[band] = input;
    return true;
}

bool EqResponse::_syncPass(std::size_t filter, PassInput input) {
    auto& drawn = _passes[filter - highPassFilter];
    if (drawn == input) {
        return false;
    }
    const auto zpk = filter == highPassFilter ? filters::highpassZpk(input.order, input.frequency)
                                              : filters::lowpassZpk(input.order, input.frequency);
    evaluate(zpk, _magnitudes[filter], _responses[filter]);
    drawn = input;
    return true;
}
