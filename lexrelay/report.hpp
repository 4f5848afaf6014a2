#pragma once

#include <cstddef>
#include <string_view>

#include "lexrelay/token_state.hpp"

namespace lexrelay {

// Runs passes over a text until every byte of it is taken or dropped, each pass one call of the
// same chain's head; returns the number of passes.
std::size_t tokenize(TokenState& head, std::string_view text);

// The program's report: the report lines of the fixed text, from one chain built for them all.
void writeReport();

}  // namespace lexrelay
