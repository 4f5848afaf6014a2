#include "lexrelay/token_state.hpp"

#include <utility>

namespace lexrelay {

TokenState::TokenState(std::unique_ptr<TokenState> successor) : next(std::move(successor)) {}

// Destroying `next` destroys the successor, which destroys its own, and so on: destroying the
// head frees the whole chain, each handler once.
TokenState::~TokenState() = default;

TokenState* TokenState::getNext() { return next.get(); }

const TokenState* TokenState::getNext() const { return next.get(); }

}  // namespace lexrelay
