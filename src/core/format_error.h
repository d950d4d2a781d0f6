#pragma once

#include <stdexcept>

// Data of the wrong shape for the receiver, such as a topic published with another payload type.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
