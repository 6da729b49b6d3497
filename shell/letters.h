#pragma once
// The typewriters count letters, not bytes: texts are UTF-8, and a letter is one code point (a byte that does not
// continue a sequence starts one), so a typed prefix never splits a letter.
#include <cstddef>
#include <string>
#include <string_view>

namespace letters {

std::size_t count(std::string_view text);
// The first n letters (the whole text when it has fewer).
std::string_view first(std::string_view text, std::size_t n);
// The letter at index i (empty beyond the end).
std::string_view at(std::string_view text, std::size_t i);

} // namespace letters
