#pragma once

#include <string>
#include <string_view>

// The few UTF-8 helpers the processor's texts need.
namespace utf8 {

// True when `text` is well-formed UTF-8 (no overlong forms, no surrogates, nothing above U+10FFFF).
bool isValid(std::string_view text);

// The longest prefix of at most `maxBytes` bytes that does not split a character.
std::string_view truncate(std::string_view text, std::size_t maxBytes);

// `text` without its leading and trailing white space (ASCII blanks, no-break and ideographic
// spaces).
std::string_view trim(std::string_view text);

// `text` with every NUL character removed.
std::string withoutNul(std::string_view text);

}  // namespace utf8
