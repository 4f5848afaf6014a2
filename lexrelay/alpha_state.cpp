#include "lexrelay/alpha_state.hpp"

#include <locale>
#include <string>
#include <string_view>
#include <utility>

#include "lexrelay/char_take.hpp"
#include "lexrelay/report_line.hpp"

namespace lexrelay {

namespace {
constexpr std::string_view reportTail = "\" is handled by AlphaState.\n";
}  // namespace

AlphaState::AlphaState(std::unique_ptr<TokenState> successor) : TokenState(std::move(successor)) {}

void AlphaState::handle(CharQueue& queue) {
  const std::locale locale;
  const auto& ctype = std::use_facet<std::ctype<char>>(locale);
  // The underscore is punctuation to the locale, but it belongs inside identifiers.
  const auto isWordChar = [&ctype](char c) {
    return ctype.is(std::ctype_base::alnum, c) || c == '_';
  };

  if (const std::string token = takeRun(queue, isWordChar); !token.empty()) {
    writeReportLine(token, reportTail);
  }
  if (TokenState* successor = getNext()) {
    successor->handle(queue);
  }
}

}  // namespace lexrelay
