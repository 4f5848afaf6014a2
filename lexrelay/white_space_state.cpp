#include "lexrelay/white_space_state.hpp"

#include <locale>

namespace lexrelay {

void WhiteSpaceState::handle(CharQueue& queue) {
  const std::locale locale;  // copied on every call, so each call follows the global locale
  const auto& ctype = std::use_facet<std::ctype<char>>(locale);
  const auto isWhiteSpace = [&ctype](char c) { return ctype.is(std::ctype_base::space, c); };
  takeAndPassOn(queue, Take::run, isWhiteSpace, "WhiteSpaceState");
}

}  // namespace lexrelay
