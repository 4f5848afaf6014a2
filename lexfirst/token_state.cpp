/*
 * Links handlers into a chain by ownership and forwards the queue along it.
 */
#include "lexfirst/token_state.hpp"

#include <utility>

namespace lexfirst {

void TokenState::handle(tokens::CharQueue& queue) {
  if (TokenState* successor = getNext()) {
    successor->handle(queue);
  }
}

TokenState* TokenState::setNext(std::unique_ptr<TokenState> successor) {
  next = std::move(successor);
  // The move left `successor` null, so the pointer comes from `next`.
  return next.get();
}

TokenState* TokenState::getNext() { return next.get(); }

const TokenState* TokenState::getNext() const { return next.get(); }

}  // namespace lexfirst
