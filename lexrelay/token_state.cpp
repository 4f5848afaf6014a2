#include "lexrelay/token_state.hpp"

#include <utility>

namespace lexrelay {

TokenState::TokenState(std::unique_ptr<TokenState> successor) : next(std::move(successor)) {}

// Out of line: with handle pure, the destructor is the class's one virtual function with a body,
// and defining it here makes this the one file that emits the class's virtual table.
TokenState::~TokenState() = default;

TokenState* TokenState::getNext() { return next.get(); }

const TokenState* TokenState::getNext() const { return next.get(); }

}  // namespace lexrelay
