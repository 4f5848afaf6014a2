#include "lexrelay/punct_state.hpp"

#include <locale>
#include <memory>
#include <utility>

namespace lexrelay {

PunctState::PunctState(std::unique_ptr<TokenState> successor) : TokenState(std::move(successor)) {}

void PunctState::handle(CharQueue& queue) {
  const std::locale locale;  // copied on every call, so each call follows the global locale
  const auto& ctype = std::use_facet<std::ctype<char>>(locale);
  const auto isPunct = [&ctype](char c) { return ctype.is(std::ctype_base::punct, c); };
  takeAndPassOn(queue, Take::oneCharacter, isPunct, "PunctState");
}

}  // namespace lexrelay
