#pragma once

#include <cstddef>
#include <string>

namespace bench {

// Program-like text of exactly `size` bytes, the same on every run: identifiers, numbers,
// operators and brackets, separated by spaces, tabs and indented new lines.
std::string programLikeText(std::size_t size);

}  // namespace bench
