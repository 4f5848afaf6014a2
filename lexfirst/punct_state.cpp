#include "lexfirst/punct_state.hpp"

#include <locale>

namespace lexfirst {

void PunctState::handle(CharQueue& queue) {
  const std::locale locale;  // copied on every call, so each call follows the global locale
  const auto& ctype = std::use_facet<std::ctype<char>>(locale);
  const auto isPunct = [&ctype](char c) { return ctype.is(std::ctype_base::punct, c); };
  takeOrPassOn(queue, Take::oneCharacter, isPunct, "PunctState");
}

}  // namespace lexfirst
