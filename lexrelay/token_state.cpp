#include "lexrelay/token_state.hpp"

#include <iostream>
#include <string>
#include <utility>

namespace lexrelay {

TokenState::TokenState(std::unique_ptr<TokenState> successor) : next(std::move(successor)) {}

// Destroying `next` destroys the successor, which destroys its own, and so on: destroying the
// head frees the whole chain, each handler once.
TokenState::~TokenState() = default;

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

}  // namespace lexrelay
