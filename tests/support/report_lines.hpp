#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace testsupport {

// One line of a report: the token and the name of the handler that took it.
struct ReportLine {
  std::string token;
  std::string handler;

  bool operator==(const ReportLine&) const = default;
};

// The exact bytes the programs write for these report lines, in order.
std::string reportLines(const std::vector<ReportLine>& lines);

// Splits output back into report lines; nullopt unless the whole output is report lines. Tokens
// may hold raw newlines and quotes, so the output is not split at line ends but at the tails.
std::optional<std::vector<ReportLine>> parseReportLines(std::string_view output);

}  // namespace testsupport
