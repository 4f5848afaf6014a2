#include "tokens/report_line.hpp"

#include <gtest/gtest.h>

#include <streambuf>
#include <string>

#include "captured_stdout.hpp"
#include "case_name.hpp"

namespace {

using namespace std::string_literals;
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

INSTANTIATE_TEST_SUITE_P(
    Cases, ReportLine,
    testing::Values(
        LineCase{"Word", "push_back", "AlphaState", "\"push_back\" is handled by AlphaState.\n"},
        LineCase{"QuoteIsWrittenAsIs", "\"", "PunctState", "\"\"\" is handled by PunctState.\n"},
        LineCase{"NewlineIsWrittenRaw", " \n\t", "WhiteSpaceState",
                 "\" \n\t\" is handled by WhiteSpaceState.\n"},
        // No class holds NUL under the classic rules, but a token is written whole, whatever it
        // holds: not as a C string, which would end at the NUL.
        LineCase{"NulIsWrittenAsIs", "a\0b"s, "AlphaState",
                 "\"a\0b\" is handled by AlphaState.\n"s}),
    testsupport::caseName<LineCase>);

// Counts the writes that reach it. Given to std::cout synchronised with C's stdio, as a program
// leaves it, each would be an fwrite of its own.
class WriteCounter : public std::streambuf {
public:
  [[nodiscard]] int count() const { return writes; }

protected:
  // With no buffer of its own, it is handed every write, a character at a time or many at once.
  std::streamsize xsputn(const char* /*text*/, std::streamsize size) override {
    ++writes;
    return size;
  }
  int_type overflow(int_type c) override {
    ++writes;
    return traits_type::not_eof(c);
  }

private:
  int writes = 0;
};

TEST(ReportLine, ReachesStandardOutputInOneWrite) {
  WriteCounter writes;
  const testsupport::StdoutTo redirect(writes);

  tokens::writeReportLine("push_back", "AlphaState");

  EXPECT_EQ(writes.count(), 1) << "a report line must be assembled first and written at once";
}

}  // namespace
