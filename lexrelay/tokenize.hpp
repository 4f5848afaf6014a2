#pragma once

#include <cstddef>
#include <string_view>

#include "lexrelay/token_state.hpp"

namespace lexrelay {

// Queues the text and calls the head of the chain once per pass until the queue is empty; each
// pass lets every handler act once. A byte that no handler takes (a control byte other than white
// space, a byte of 128 or above) is dropped without a report, so the loop ends for every text.
// Returns the number of passes.
std::size_t tokenize(TokenState& head, std::string_view text);

}  // namespace lexrelay
