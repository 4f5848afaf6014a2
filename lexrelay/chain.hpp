#pragma once

#include <memory>

#include "lexrelay/token_state.hpp"

namespace lexrelay {

// Builds the chain punctuation, word, white space, from its end since each handler takes its
// successor when constructed, and returns its head.
std::unique_ptr<TokenState> buildChain();

}  // namespace lexrelay
