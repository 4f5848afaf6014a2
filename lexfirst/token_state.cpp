#include "lexfirst/token_state.hpp"

#include <cassert>
#include <utility>

namespace lexfirst {

// Destroying `next` destroys the successor, which destroys its own, and so on: destroying the
// head frees the whole chain, each handler once.
TokenState::~TokenState() = default;

void TokenState::handle(tokens::CharQueue& queue) {
  if (TokenState* successor = getNext()) {
    successor->handle(queue);
  }
}

TokenState* TokenState::setNext(std::unique_ptr<TokenState> successor) {
  // Handing back the successor this handler owns would give it two owners.
  assert(!successor || successor != next);
  next = std::move(successor);
  return next.get();
}

TokenState* TokenState::getNext() { return next.get(); }

const TokenState* TokenState::getNext() const { return next.get(); }

}  // namespace lexfirst
