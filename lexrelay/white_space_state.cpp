#include "lexrelay/white_space_state.hpp"

#include <locale>
#include <string>
#include <string_view>

#include "lexrelay/char_take.hpp"
#include "lexrelay/report_line.hpp"

namespace lexrelay {

namespace {
constexpr std::string_view reportTail = "\" is handled by WhiteSpaceState.\n";
}  // namespace

void WhiteSpaceState::handle(CharQueue& queue) {
  const std::locale locale;
  const auto& ctype = std::use_facet<std::ctype<char>>(locale);
  const auto isWhiteSpace = [&ctype](char c) { return ctype.is(std::ctype_base::space, c); };

  if (const std::string token = takeRun(queue, isWhiteSpace); !token.empty()) {
    writeReportLine(token, reportTail);
  }
  if (TokenState* successor = getNext()) {
    successor->handle(queue);
  }
}

}  // namespace lexrelay
