#pragma once

#include <cstddef>
#include <iterator>
#include <string>
#include <vector>

#include "report_lines.hpp"
#include "tokens/char_queue.hpp"

namespace testsupport {

// Rows of the tables that both programs' tests use.

// One call of a chain's head: the input queue, the report lines it writes, the queue it leaves.
struct PassCase {
  std::string name;
  std::string input;
  std::vector<ReportLine> reports;
  std::string left;
};

// The loop of passes over a whole text: the report lines and the number of passes.
struct TokenizeCase {
  std::string name;
  std::string input;
  std::vector<ReportLine> reports;
  std::size_t passes;
};

// Texts with bytes in no class on which both programs agree, report for report and pass for
// pass, followed by the rows that only one program's table has.
inline std::vector<TokenizeCase> bytesInNoClassCases(std::vector<TokenizeCase> ownRows) {
  std::vector<TokenizeCase> rows = {
      {"EmptyTextMakesNoPass", "", {}, 0},
      {"ControlByteSplitsAWord", "a\001b", {{"a", "AlphaState"}, {"b", "AlphaState"}}, 3},
      {"OnlyHighBytes", "\x80\xff", {}, 2},
      {"NulBeforeWhiteSpace", std::string("\0 ", 2), {{" ", "WhiteSpaceState"}}, 2},
  };
  rows.insert(rows.end(), std::make_move_iterator(ownRows.begin()),
              std::make_move_iterator(ownRows.end()));
  return rows;
}

// The request of both chains, filled from a text, and read back.
inline tokens::CharQueue queueOf(const std::string& text) { return {text.begin(), text.end()}; }

inline std::string contentsOf(const tokens::CharQueue& queue) {
  return {queue.begin(), queue.end()};
}

}  // namespace testsupport
