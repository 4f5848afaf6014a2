#include "tokens/tokenize.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "captured_stdout.hpp"
#include "case_name.hpp"
#include "generated_inputs.hpp"
#include "lexfirst/alpha_state.hpp"
#include "lexfirst/dispatcher.hpp"
#include "lexfirst/punct_state.hpp"
#include "lexfirst/report.hpp"
#include "lexfirst/white_space_state.hpp"
#include "moved_classes_locale.hpp"
#include "report_lines.hpp"
#include "table_cases.hpp"
#include "tokens/char_queue.hpp"
#include "tokens/input_text.hpp"

namespace {

using lexfirst::Dispatcher;
using testsupport::CapturedStdout;
using testsupport::reportText;
using testsupport::TokenizeCase;

// The passes over a text as lexfirst runs them, a fresh chain for every pass.
std::size_t tokenize(std::string_view text) { return lexfirst::tokenize(Dispatcher(), text); }

TEST(LexfirstTokenize, FixedTextGivesTheTenReportLinesInTenPasses) {
  CapturedStdout out;

  const std::size_t passes = tokenize(tokens::inputText);

  EXPECT_EQ(out.text(), testsupport::fixedInputReport());
  EXPECT_EQ(passes, 10U);
}

class LexfirstBytesInNoClass : public testing::TestWithParam<TokenizeCase> {};

TEST_P(LexfirstBytesInNoClass, AreDroppedWithoutAReportAndTheLoopEnds) {
  const TokenizeCase& c = GetParam();
  CapturedStdout out;

  const std::size_t passes = tokenize(c.input);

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
    tokenize(input);

    ASSERT_TRUE(testsupport::reportsRebuildInput(input, out.text()))
        << "input: " << testing::PrintToString(input);
  }
}

// Every handler classifies through a copy of the global locale taken on each call: the next call
// after another locale becomes global follows it, and the next after the classic one is back
// follows that again. The chain is built once here, as no pass of the program's would show that
// a handler does not keep the locale it was built under.
TEST(LexfirstTokenize, EveryHandlerFollowsTheGlobalLocaleOfTheMoment) {
  auto head = std::make_unique<lexfirst::WhiteSpaceState>();
  head->setNext(std::make_unique<lexfirst::AlphaState>())
      ->setNext(std::make_unique<lexfirst::PunctState>());
  const auto reportOf = [&head](const std::string& text) {
    const CapturedStdout out;
    tokens::tokenize(text, [&head](tokens::CharQueue& queue) { head->handle(queue); });
    return out.text();
  };
  testsupport::expectToFollowTheGlobalLocale(reportOf);
}

}  // namespace
