#pragma once

#include <complex>
#include <initializer_list>
#include <vector>

// An ordered sequence of complex values for the filter mathematics. Every operation returns a
// new array as long as its (first) input.
class ComplexArray {
public:
    using Complex = std::complex<double>;

    ComplexArray() = default;
    explicit ComplexArray(std::size_t size, Complex value = {0.0, 0.0}) : _values(size, value) {}
    ComplexArray(std::initializer_list<Complex> values) : _values(values) {}
    explicit ComplexArray(std::vector<Complex> values) : _values(std::move(values)) {}

    std::size_t size() const { return _values.size(); }
    bool empty() const { return _values.empty(); }
    Complex& operator[](std::size_t i) { return _values[i]; }
    const Complex& operator[](std::size_t i) const { return _values[i]; }
    auto begin() const { return _values.begin(); }
    auto end() const { return _values.end(); }
    void push_back(Complex value) { _values.push_back(value); }

    ComplexArray multiplyScalar(double s) const;
    ComplexArray divideScalar(double s) const;
    ComplexArray multiplyComplex(Complex c) const;
    // Entry i is x_i / y_i, computed as x_i conj(y_i) / Re(y_i conj(y_i)); `y` is at least as
    // long as this array.
    ComplexArray operator/(const ComplexArray& y) const;
    // The product of all entries, 1 for an empty array.
    Complex prod() const;
    ComplexArray reversed() const;

    bool operator==(const ComplexArray&) const = default;

private:
    std::vector<Complex> _values;
};

// Entry i is x + y_i.
ComplexArray addComplexArray(double x, const ComplexArray& y);
// Entry i is x - y_i.
ComplexArray subtractComplexArray(double x, const ComplexArray& y);
// Entry i is x / y_i.
ComplexArray divideComplexArray(double x, const ComplexArray& y);
