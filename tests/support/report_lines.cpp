#include "report_lines.hpp"

namespace testsupport {

namespace {
constexpr std::string_view tailStart = "\" is handled by ";
constexpr std::string_view tailEnd = ".\n";
}  // namespace

std::string reportText(const std::vector<Report>& reports) {
  std::string text;
  for (const Report& report : reports) {
    text += '"';
    text += report.token;
    text += tailStart;
    text += report.handler;
    text += tailEnd;
  }
  return text;
}

std::optional<std::vector<Report>> parseReports(std::string_view output) {
  std::vector<Report> reports;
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
    const auto nameStart = tokenEnd + tailStart.size();
    const auto nameEnd = output.find(tailEnd, nameStart);
    if (nameEnd == std::string_view::npos) {
      return std::nullopt;
    }
    reports.push_back({std::string(output.substr(0, tokenEnd)),
                       std::string(output.substr(nameStart, nameEnd - nameStart))});
    output.remove_prefix(nameEnd + tailEnd.size());
  }
  return reports;
}

std::string fixedInputReport() {
  return "\"str\" is handled by AlphaState.\n"
         "\".\" is handled by PunctState.\n"
         "\"push_back\" is handled by AlphaState.\n"
         "\"(\" is handled by PunctState.\n"
         "\"'\" is handled by PunctState.\n"
         "\"a\" is handled by AlphaState.\n"
         "\"'\" is handled by PunctState.\n"
         "\")\" is handled by PunctState.\n"
         "\";\" is handled by PunctState.\n"
         "\"  \" is handled by WhiteSpaceState.\n";
}

}  // namespace testsupport
