#pragma once

#include <stdexcept>

// Data of the wrong shape for the receiver, such as a name that is not UTF-8.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
