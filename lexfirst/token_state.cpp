#include "lexfirst/token_state.hpp"

#include <cassert>
#include <iostream>
#include <utility>

namespace lexfirst {

// Destroying `next` destroys the successor, which destroys its own, and so on: destroying the
// head frees the whole chain, each handler once.
TokenState::~TokenState() = default;

void TokenState::handle(CharQueue& queue) {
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

TokenState* TokenState::getNext() const { return next.get(); }

void TokenState::writeReport(std::string_view token, std::string_view handlerName) {
  std::cout << '"' << token << "\" is handled by " << handlerName << ".\n";
}

}  // namespace lexfirst
