/*
 * Element-wise arithmetic on ComplexArray. Each operation goes through the map helper, which
 * allocates a result as long as its input and fills entry i from entry i alone, so no input array
 * is ever changed.
 */
#include "core/response/complex_array.h"

#include <stdexcept>

namespace {

template <class Operation>
ComplexArray map(const ComplexArray& x, Operation operation) {
    ComplexArray result(x.size());
    for (std::size_t i = 0; i < x.size(); ++i) {
        result[i] = operation(x[i]);
    }
    return result;
}

}  // namespace

ComplexArray ComplexArray::multiplyScalar(double s) const {
    return map(*this, [s](Complex v) { return Complex(v.real() * s, v.imag() * s); });
}

ComplexArray ComplexArray::divideScalar(double s) const {
    return map(*this, [s](Complex v) { return Complex(v.real() / s, v.imag() / s); });
}

ComplexArray ComplexArray::multiplyComplex(Complex c) const {
    return map(*this, [c](Complex v) { return v * c; });
}

ComplexArray ComplexArray::operator/(const ComplexArray& y) const {
    // Only the first size() entries of y are read, so a longer y is accepted. A shorter one throws
    // std::invalid_argument before anything is computed.
    if (y.size() < size()) {
        throw std::invalid_argument("ComplexArray division by a shorter array");
    }
    ComplexArray result(size());
    for (std::size_t i = 0; i < size(); ++i) {
        // Example: x_i = 1+i and y_i = 1-i give the numerator (1+i)(1+i) = 2i and the denominator
        // 2, so entry i is i. A zero y_i makes the denominator 0 and the entry non-finite.
        const auto numerator = _values[i] * std::conj(y[i]);
        const auto denominator = (y[i] * std::conj(y[i])).real();
        result[i] = Complex(numerator.real() / denominator, numerator.imag() / denominator);
    }
    return result;
}

ComplexArray::Complex ComplexArray::prod() const {
    // Starting from 1 makes an empty array's product 1.
    Complex product(1.0, 0.0);
    for (const auto& value : _values) {
        product *= value;
    }
    return product;
}

ComplexArray ComplexArray::reversed() const {
    return ComplexArray(std::vector<Complex>(_values.rbegin(), _values.rend()));
}

ComplexArray addComplexArray(double x, const ComplexArray& y) {
    return map(
        y, [x](ComplexArray::Complex v) { return ComplexArray::Complex(x + v.real(), v.imag()); });
}

// x - (a + bi) is (x - a) - bi, hence the negated imaginary part.
ComplexArray subtractComplexArray(double x, const ComplexArray& y) {
    return map(
        y, [x](ComplexArray::Complex v) { return ComplexArray::Complex(x - v.real(), -v.imag()); });
}

ComplexArray divideComplexArray(double x, const ComplexArray& y) {
    return map(y, [x](ComplexArray::Complex v) { return ComplexArray::Complex(x, 0.0) / v; });
}
