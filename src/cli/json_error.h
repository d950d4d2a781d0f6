#pragma once

#include <stdexcept>
#include <string>

// A JSON document that does not describe a preset: names the key that is wrong and why.
class JsonError : public std::runtime_error {
public:
    JsonError(const std::string& key, const std::string& problem)
        : std::runtime_error(key + ": " + problem) {}
};
