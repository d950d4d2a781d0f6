#pragma once

#include <memory>

// Lets work scheduled for later find out whether the object that scheduled it still exists:
// a timer that outlives its object must not touch it.
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    std::weak_ptr<const char> token() const { return _token; }

private:
    std::shared_ptr<const char> _token = std::make_shared<const char>('\0');
};
