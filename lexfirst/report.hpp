#pragma once

#include <cstddef>
#include <string_view>

#include "lexfirst/dispatcher.hpp"

namespace lexfirst {

// Runs passes over a text until every byte of it is taken or dropped, each pass through a fresh
// chain that the dispatcher builds; returns the number of passes.
std::size_t tokenize(const Dispatcher& dispatcher, std::string_view text);

// The program's report: the banner, then the report lines of the fixed text.
void writeReport();

}  // namespace lexfirst
