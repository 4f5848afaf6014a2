#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace testsupport {

// One report line: the token and the name of the handler that took it.
struct Report {
  std::string token;
  std::string handler;

  bool operator==(const Report&) const = default;
};

// The exact bytes the programs write for these reports, in order.
std::string reportText(const std::vector<Report>& reports);

// Splits output back into reports; nullopt unless the whole output is report lines. Tokens may
// hold raw newlines and quotes, so the output is not split at line ends but at the tails.
std::optional<std::vector<Report>> parseReports(std::string_view output);

// The ten report lines that both programs write for their fixed input.
std::string fixedInputReport();

}  // namespace testsupport
