#include "lexfirst/white_space_state.hpp"

#include <locale>
#include <string_view>

#include "lexfirst/char_take.hpp"
#include "lexfirst/report_line.hpp"

namespace lexfirst {

namespace {
constexpr std::string_view reportTail = "\" is handled by WhiteSpaceState.\n";
}  // namespace

void WhiteSpaceState::handle(CharQueue& queue) {
  if (queue.empty()) {
    return;
  }
  const std::locale locale;
  const auto& ctype = std::use_facet<std::ctype<char>>(locale);
  const auto isWhiteSpace = [&ctype](char c) { return ctype.is(std::ctype_base::space, c); };

  if (!isWhiteSpace(queue.front())) {
    if (TokenState* successor = getNext()) {
      successor->handle(queue);
    }
    return;
  }
  writeReportLine(takeRun(queue, isWhiteSpace), reportTail);
}

}  // namespace lexfirst
