/*
 * Designs the crossovers by the analogue route: buttap gives the unit-cut-off prototype, lowpass
 * or highpass moves it to the pre-warped cut-off, bilinearZpk maps it to the z-plane and zpk2tf
 * multiplies the roots out into coefficients. The peaking sections come straight as coefficients,
 * and freqz evaluates any coefficient pair on a set of angular frequencies.
 */
#include "core/response/filters.h"

#include <cmath>
#include <stdexcept>

namespace filters {
namespace {

using Complex = ComplexArray::Complex;

ComplexArray withAppended(ComplexArray values, int count, Complex value) {
    for (int i = 0; i < count; ++i) {
        values.push_back(value);
    }
    return values;
}

// The cut-off pre-warped for the bilinear transform.
double prewarped(double cutoff) {
    // The argument is pi times cutoff over the rate: 44100 Hz gives tan(pi/4) = 1, so the result
    // is 4.
    return transformConstant * std::tan((2.0 * cutoff / sampleRate) * pi / 2.0);
}

}  // namespace

double log10(double x) {
    return std::log(x) / ln10;
}

std::vector<double> db(const ComplexArray& h) {
    std::vector<double> gains(h.size());
    for (std::size_t i = 0; i < h.size(); ++i) {
        const auto magnitude = std::sqrt(h[i].real() * h[i].real() + h[i].imag() * h[i].imag());
        gains[i] = 20.0 * log10(magnitude);
    }
    return gains;
}

ComplexArray logspace(double start, double stop) {
    ComplexArray values(gridSize);
    const double step = (stop - start) / static_cast<double>(gridSize - 1);
    for (std::size_t k = 0; k < gridSize; ++k) {
        values[k] = std::pow(10.0, start + static_cast<double>(k) * step);
    }
    return values;
}

ComplexArray complexArrayProd(const std::vector<ComplexArray>& arrays) {
    // at(0) throws on an empty list; every other array must be as long as the first.
    ComplexArray product = arrays.at(0);
    for (std::size_t n = 1; n < arrays.size(); ++n) {
        if (arrays[n].size() != product.size()) {
            throw std::invalid_argument("complexArrayProd of arrays of unequal length");
        }
        for (std::size_t i = 0; i < product.size(); ++i) {
            product[i] *= arrays[n][i];
        }
    }
    return product;
}

ComplexArray complexArrayExp(const ComplexArray& x) {
    ComplexArray result(x.size());
    for (std::size_t i = 0; i < x.size(); ++i) {
        const double scale = std::exp(x[i].real());
        result[i] = Complex(scale * std::cos(x[i].imag()), scale * std::sin(x[i].imag()));
    }
    return result;
}

ComplexArray complexArrayExp2(const ComplexArray& x, Complex c) {
    return complexArrayExp(x.multiplyComplex(c));
}

int relativeDegree(const ComplexArray& zeros, const ComplexArray& poles) {
    // The number of zeros the analogue filter has at infinity; the transforms below place that
    // many zeros at 0 or at -1.
    return static_cast<int>(poles.size()) - static_cast<int>(zeros.size());
}

Zpk buttap(int order) {
    if (order <= 0) {
        return {};
    }
    ComplexArray m;
    // m holds 1-order, 3-order, ..., order-1, so order 3 gives -2, 0, 2 and poles -e^(-i pi/3),
    // -1, -e^(i pi/3): all on the unit circle in the left half-plane.
    for (int value = 1 - order; value <= order - 1; value += 2) {
        m.push_back(static_cast<double>(value));
    }
    const auto poles =
        complexArrayExp(m.multiplyComplex(Complex(0.0, pi / (2.0 * order)))).multiplyScalar(-1.0);
    return {{}, poles, 1.0};
}

Zpk lowpass(const Zpk& prototype, double wo) {
    const int degree = relativeDegree(prototype.zeros, prototype.poles);
    // Replacing s by s/wo multiplies each root by wo; the gain takes wo to the power of the
    // relative degree, so the gain at 0 is kept.
    return {prototype.zeros.multiplyScalar(wo), prototype.poles.multiplyScalar(wo),
            prototype.gain * std::pow(wo, degree)};
}

Zpk highpass(const Zpk& prototype, double wo) {
    const int degree = relativeDegree(prototype.zeros, prototype.poles);
    const auto zeros = withAppended(divideComplexArray(wo, prototype.zeros), degree, {0.0, 0.0});
    const auto poles = divideComplexArray(wo, prototype.poles);
    // Replacing s by wo/s turns each root into wo over it and the zeros at infinity into zeros at
    // 0; this ratio moves the prototype's gain at 0 to infinity. Prototype roots come in conjugate
    // pairs, so only the real part is kept.
    const auto ratio =
        prototype.zeros.multiplyScalar(-1.0).prod() / prototype.poles.multiplyScalar(-1.0).prod();
    return {zeros, poles, prototype.gain * ratio.real()};
}

Zpk bilinearZpk(const Zpk& analogue) {
    const int degree = relativeDegree(analogue.zeros, analogue.poles);
    const double fs2 = transformConstant;
    // z = (4 + s)/(4 - s) maps each analogue root; zeros at infinity land at z = -1, so numerator
    // and denominator come out the same length.
    const auto zeros = withAppended(
        addComplexArray(fs2, analogue.zeros) / subtractComplexArray(fs2, analogue.zeros), degree,
        {-1.0, 0.0});
    const auto poles =
        addComplexArray(fs2, analogue.poles) / subtractComplexArray(fs2, analogue.poles);
    const auto ratio = subtractComplexArray(fs2, analogue.zeros).prod() /
                       subtractComplexArray(fs2, analogue.poles).prod();
    return {zeros, poles, analogue.gain * ratio.real()};
}

TransferFunction zpk2tf(const Zpk& zpk) {
    return {poly(zpk.zeros).multiplyScalar(zpk.gain), poly(zpk.poles)};
}

ComplexArray poly(const ComplexArray& roots) {
    ComplexArray coefficients{Complex(1.0, 0.0)};
    for (const auto& root : roots) {
        // Each step multiplies by (x - root): roots 2 and 3 give [1], then [1, -2], then [1, -5,
        // 6].
        coefficients = convolve(coefficients, ComplexArray{Complex(1.0, 0.0), -root});
    }
    return coefficients;
}

ComplexArray convolve(const ComplexArray& x, const ComplexArray& h) {
    // Full convolution: x is padded by len(h)-1 zeros on both sides and h is run backwards, so [1,
    // -2] with [1, -3] gives [1, -5, 6].
    const std::size_t padding = h.size() - 1;
    ComplexArray padded(x.size() + 2 * padding);
    for (std::size_t i = 0; i < x.size(); ++i) {
        padded[padding + i] = x[i];
    }
    ComplexArray out(x.size() + h.size() - 1);
    for (std::size_t i = 0; i < out.size(); ++i) {
        Complex sum(0.0, 0.0);
        for (std::size_t j = 0; j < h.size(); ++j) {
            sum += padded[i + j] * h[h.size() - 1 - j];
        }
        out[i] = sum;
    }
    return out;
}

ComplexArray polyval(const ComplexArray& p, const ComplexArray& x) {
    ComplexArray result(x.size());
    if (p.empty()) {
        return result;
    }
    // p holds the highest power first, so p[i] is multiplied by x^(n-i), each power built by
    // repeated multiplication; an empty p gives all zeros.
    const std::size_t n = p.size() - 1;
    for (std::size_t k = 0; k < x.size(); ++k) {
        Complex sum(0.0, 0.0);
        for (std::size_t i = 0; i <= n; ++i) {
            Complex power(1.0, 0.0);
            for (std::size_t e = 0; e < n - i; ++e) {
                power *= x[k];
            }
            sum += p[i] * power;
        }
        result[k] = sum;
    }
    return result;
}

ComplexArray freqz(const ComplexArray& b, const ComplexArray& a, const ComplexArray& w) {
    const auto z = complexArrayExp2(w, Complex(0.0, -1.0));
    // With z = e^-iw, reversing the z^-k coefficients lets polyval form the sum of b_k z^k, which
    // is the sum of b_k e^-ikw.
    return polyval(b.reversed(), z) / polyval(a.reversed(), z);
}

Zpk lowpassZpk(int order, double cutoff) {
    return bilinearZpk(lowpass(buttap(order), prewarped(cutoff)));
}

Zpk highpassZpk(int order, double cutoff) {
    return bilinearZpk(highpass(buttap(order), prewarped(cutoff)));
}

TransferFunction lowpassFilter(int order, double cutoff) {
    return zpk2tf(lowpassZpk(order, cutoff));
}

TransferFunction highpassFilter(int order, double cutoff) {
    return zpk2tf(highpassZpk(order, cutoff));
}

TransferFunction peekFilter(double frequency, double q, double gain) {
    // The cookbook peaking section with A = 10^(gain/40), every coefficient divided by a0 = 1 +
    // alpha/A so that a[0] is 1; b1 and a1 share -2 cos w0 / a0.
    const double a = std::pow(10.0, gain / 40.0);
    const double w0 = twoPi * frequency / sampleRate;
    const double alpha = std::sin(w0) / 2.0 / q;
    const double e = 1.0 + alpha / a;
    const double c = -2.0 * std::cos(w0) / e;
    return {{(1.0 + alpha * a) / e, c, (1.0 - alpha * a) / e}, {1.0, c, (1.0 - alpha / a) / e}};
}

}  // namespace filters
