#pragma once

#include <memory>

#include "lexrelay/token_state.hpp"

namespace lexrelay {

// Builds the chain punctuation, word, white space and returns its head. Each handler takes its
// successor when it is constructed, so the last one is made first.
std::unique_ptr<TokenState> buildChain();

}  // namespace lexrelay
