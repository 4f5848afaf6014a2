/*
 * Turns report lines into the programs' text and back, with both directions built on the same two
 * tail constants so that they agree on the format. Parsing consumes the output from the front, one
 * report line a round, and gives up at the first piece that does not fit.
 */
#include "report_lines.hpp"

namespace testsupport {

namespace {
constexpr std::string_view tailStart = "\" is handled by ";
constexpr std::string_view tailEnd = ".\n";
}  // namespace

std::string reportLines(const std::vector<ReportLine>& lines) {
  std::string text;
  for (const ReportLine& line : lines) {
    text += '"';
    text += line.token;
    text += tailStart;
    text += line.handler;
    text += tailEnd;
  }
  return text;
}

std::optional<std::vector<ReportLine>> parseReportLines(std::string_view output) {
  std::vector<ReportLine> lines;
  while (!output.empty()) {
    if (output.front() != '"') {
      return std::nullopt;
    }
    output.remove_prefix(1);
    // No token can hold the tail: it mixes quote, space and letters, and a token has one class.
    const auto tokenEnd = output.find(tailStart);
    if (tokenEnd == std::string_view::npos) {
      return std::nullopt;
    }
    // For ;" is handled by PunctState. the token ends at 1, the name runs from 17 to 27, and 29
    // characters go.
    const auto nameStart = tokenEnd + tailStart.size();
    const auto nameEnd = output.find(tailEnd, nameStart);
    if (nameEnd == std::string_view::npos) {
      return std::nullopt;
    }
    lines.push_back({std::string(output.substr(0, tokenEnd)),
                     std::string(output.substr(nameStart, nameEnd - nameStart))});
    output.remove_prefix(nameEnd + tailEnd.size());
  }
  return lines;
}

}  // namespace testsupport
