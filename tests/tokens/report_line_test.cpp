#include "tokens/report_line.hpp"

#include <gtest/gtest.h>

#include <string>

#include "captured_stdout.hpp"
#include "case_name.hpp"

namespace {

using testsupport::PrintTo;

struct LineCase {
  std::string name;
  std::string token;
  std::string handler;
  std::string line;
};

class ReportLine : public testing::TestWithParam<LineCase> {};

TEST_P(ReportLine, QuotesTheTokenAsTakenAndNamesItsHandler) {
  const LineCase& c = GetParam();
  const testsupport::CapturedStdout out;

  tokens::writeReportLine(c.token, c.handler);

  EXPECT_EQ(out.text(), c.line);
}

INSTANTIATE_TEST_SUITE_P(Cases, ReportLine,
                         testing::Values(LineCase{"Word", "push_back", "AlphaState",
                                                  "\"push_back\" is handled by AlphaState.\n"},
                                         LineCase{"QuoteIsWrittenAsIs", "\"", "PunctState",
                                                  "\"\"\" is handled by PunctState.\n"},
                                         LineCase{"NewlineIsWrittenRaw", " \n\t", "WhiteSpaceState",
                                                  "\" \n\t\" is handled by WhiteSpaceState.\n"}),
                         testsupport::caseName<LineCase>);

}  // namespace
