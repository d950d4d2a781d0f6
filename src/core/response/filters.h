#pragma once

#include <vector>

#include "core/response/complex_array.h"

// The filter mathematics of the EQ curve: Butterworth crossovers designed through the analogue
// prototype and the bilinear transform, the peaking sections of the Audio EQ Cookbook, and the
// evaluation of a digital filter on a frequency grid. All filters run at 176400 Hz.
namespace filters {

inline constexpr double sampleRate = 176400.0;
// Twice the sample rate of the normalised frequency axis (2) that the bilinear transform uses.
inline constexpr double transformConstant = 4.0;
inline constexpr double ln10 = 2.302585092994046;
inline constexpr double pi = 3.141592653589793;
inline constexpr double twoPi = 6.283185307179586;
inline constexpr std::size_t gridSize = 1024;

struct Zpk {
    ComplexArray zeros;
    ComplexArray poles;
    double gain = 1.0;
};

// b over a; index k holds the coefficient of z^-k.
struct TransferFunction {
    ComplexArray b;
    ComplexArray a;
};

double log10(double x);
// 20 log10 |h_i|; a zero entry gives minus infinity.
std::vector<double> db(const ComplexArray& h);
// 1024 values 10^(start + k (stop - start) / 1023), both ends included.
ComplexArray logspace(double start, double stop);
ComplexArray complexArrayProd(const std::vector<ComplexArray>& arrays);
ComplexArray complexArrayExp(const ComplexArray& x);
ComplexArray complexArrayExp2(const ComplexArray& x, ComplexArray::Complex c);
int relativeDegree(const ComplexArray& zeros, const ComplexArray& poles);

// The analogue Butterworth low-pass prototype with cut-off 1 rad/s; no poles for order <= 0.
Zpk buttap(int order);
Zpk lowpass(const Zpk& prototype, double wo);
Zpk highpass(const Zpk& prototype, double wo);
Zpk bilinearZpk(const Zpk& analogue);
TransferFunction zpk2tf(const Zpk& zpk);
// The monic polynomial with these roots, highest power first.
ComplexArray poly(const ComplexArray& roots);
ComplexArray convolve(const ComplexArray& x, const ComplexArray& h);
ComplexArray polyval(const ComplexArray& p, const ComplexArray& x);
// The response at the angular frequencies w (radians per sample), evaluated directly.
ComplexArray freqz(const ComplexArray& b, const ComplexArray& a, const ComplexArray& w);

// The digital Butterworth filters as zeros, poles and gain, and as transfer functions.
Zpk lowpassZpk(int order, double cutoff);
Zpk highpassZpk(int order, double cutoff);
TransferFunction lowpassFilter(int order, double cutoff);
TransferFunction highpassFilter(int order, double cutoff);
// One peaking section: centre frequency in Hz, quality factor, gain in dB.
TransferFunction peekFilter(double frequency, double q, double gain);

}  // namespace filters
