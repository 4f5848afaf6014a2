#include "lexfirst/token_state.hpp"

#include <cassert>
#include <iostream>
#include <string>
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
  constexpr std::string_view said = "\" is handled by ";
  constexpr std::string_view end = ".\n";
  // An insertion into std::cout costs about as much as the rest of a line's work, so the line is
  // put together first and written with one. Its buffer is kept from line to line (the program
  // is single-threaded), so only the first line allocates.
  static std::string line;
  line.assign(1, '"').append(token).append(said).append(handlerName).append(end);
  std::cout << line;
}

}  // namespace lexfirst
