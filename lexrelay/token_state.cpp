#include "lexrelay/token_state.hpp"

#include <utility>

namespace lexrelay {

TokenState::TokenState(std::unique_ptr<TokenState> successor) : next(std::move(successor)) {}

// Out of line so that the chain is torn down in one place; the unique_ptr destroys the successor,
// which destroys its own, and so on down the chain.
TokenState::~TokenState() = default;

TokenState* TokenState::getNext() const { return next.get(); }

}  // namespace lexrelay
