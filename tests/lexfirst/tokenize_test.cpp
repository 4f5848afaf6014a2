#include "lexfirst/tokenize.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "captured_stdout.hpp"
#include "case_name.hpp"
#include "generated_inputs.hpp"
#include "lexfirst/dispatcher.hpp"
#include "lexfirst/input_text.hpp"
#include "report_lines.hpp"
#include "table_cases.hpp"

namespace {

using lexfirst::Dispatcher;
using testsupport::CapturedStdout;
using testsupport::reportText;
using testsupport::TokenizeCase;

TEST(LexfirstTokenize, FixedTextGivesTheTenReportLinesInTenPasses) {
  CapturedStdout out;

  const std::size_t passes = lexfirst::tokenize(Dispatcher(), lexfirst::inputText);

  EXPECT_EQ(out.text(), testsupport::fixedInputReport());
  EXPECT_EQ(passes, 10U);
}

class LexfirstBytesInNoClass : public testing::TestWithParam<TokenizeCase> {};

TEST_P(LexfirstBytesInNoClass, AreDroppedWithoutAReportAndTheLoopEnds) {
  const TokenizeCase& c = GetParam();
  CapturedStdout out;

  const std::size_t passes = lexfirst::tokenize(Dispatcher(), c.input);

  EXPECT_EQ(out.text(), reportText(c.reports));
  EXPECT_EQ(passes, c.passes);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LexfirstBytesInNoClass,
    testing::ValuesIn(testsupport::bytesInNoClassCases({
        {"DeletesBetweenTokens", "x\x7f\x7f;", {{"x", "AlphaState"}, {";", "PunctState"}}, 4},
    })),
    testsupport::caseName<TokenizeCase>);

TEST(LexfirstTokenize, ReportsRebuildEveryGeneratedInput) {
  for (const std::string& input : testsupport::generatedInputs()) {
    CapturedStdout out;
    const std::size_t passes = lexfirst::tokenize(Dispatcher(), input);

    ASSERT_TRUE(testsupport::reportsRebuildInput(input, out.text()))
        << "input: " << testing::PrintToString(input);
    // Every pass takes one token or drops one byte, so the loop ends within one pass a byte.
    ASSERT_LE(passes, input.size());
  }
}

}  // namespace
