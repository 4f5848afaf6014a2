#include "lexrelay/punct_state.hpp"

#include <locale>
#include <string>
#include <string_view>
#include <utility>

#include "lexrelay/char_take.hpp"
#include "lexrelay/report_line.hpp"

namespace lexrelay {

namespace {
constexpr std::string_view reportTail = "\" is handled by PunctState.\n";
}  // namespace

PunctState::PunctState(std::unique_ptr<TokenState> successor) : TokenState(std::move(successor)) {}

void PunctState::handle(CharQueue& queue) {
  const std::locale locale;
  const auto& ctype = std::use_facet<std::ctype<char>>(locale);
  const auto isPunct = [&ctype](char c) { return ctype.is(std::ctype_base::punct, c); };

  // Punctuation never runs together: ")" then ";" are two tokens.
  if (const std::string token = takeOne(queue, isPunct); !token.empty()) {
    writeReportLine(token, reportTail);
  }
  if (TokenState* successor = getNext()) {
    successor->handle(queue);
  }
}

}  // namespace lexrelay
