#include "lexrelay/report.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "captured_stdout.hpp"
#include "case_name.hpp"
#include "expected_output.hpp"
#include "generated_inputs.hpp"
#include "handlers.hpp"
#include "heap_blocks.hpp"
#include "lexrelay/alpha_state.hpp"
#include "lexrelay/chain.hpp"
#include "lexrelay/punct_state.hpp"
#include "lexrelay/white_space_state.hpp"
#include "reclassified_locale.hpp"
#include "report_lines.hpp"
#include "stdout_lines.hpp"
#include "table_cases.hpp"
#include "tokens/input_text.hpp"

namespace {

using lexrelay::tokenize;
using lexrelay_test::Handlers;
using testsupport::CapturedStdout;
using testsupport::HeapBlocks;
using testsupport::reportLines;
using testsupport::StdoutLines;
using testsupport::TokenizeCase;

TEST(Tokenize, FixedTextGivesTheTenReportLinesInSevenPasses) {
  const auto head = lexrelay::buildChain();
  CapturedStdout out;

  const std::size_t passes = tokenize(*head, tokens::inputText);

  EXPECT_EQ(out.text(), testsupport::fixedTextReportLines());
  EXPECT_EQ(passes, 7U);
}

TEST(Tokenize, OneChainServesManyTexts) {
  const auto head = lexrelay::buildChain();
  CapturedStdout out;

  tokenize(*head, "a;");
  tokenize(*head, "_b");

  EXPECT_EQ(
      out.text(),
      reportLines(
          {{"a", "AlphaState"}, {";", "PunctState"}, {"_", "PunctState"}, {"b", "AlphaState"}}));
}

class BytesInNoClass : public testing::TestWithParam<TokenizeCase> {};

TEST_P(BytesInNoClass, AreDroppedWithoutAReportAndTheLoopEnds) {
  const TokenizeCase& c = GetParam();
  const auto head = lexrelay::buildChain();
  CapturedStdout out;

  const std::size_t passes = tokenize(*head, c.input);

  EXPECT_EQ(out.text(), reportLines(c.reports));
  EXPECT_EQ(passes, c.passes);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BytesInNoClass,
    testing::ValuesIn(testsupport::bytesInNoClassCases({
        {"ByteInNoClassAfterAFullPass", "_a\x1b", {{"_", "PunctState"}, {"a", "AlphaState"}}, 2},
    })),
    testsupport::caseName<TokenizeCase>);

TEST(Tokenize, ReportsRebuildEveryGeneratedInput) {
  const auto head = lexrelay::buildChain();
  for (const std::string& input : testsupport::generatedInputs()) {
    CapturedStdout out;
    tokenize(*head, input);

    ASSERT_TRUE(testsupport::reportsRebuildInput(input, out.text()))
        << "input: " << testing::PrintToString(input);
  }
}

// Every handler classifies through a copy of the global locale taken on each call, so one chain
// built before another locale becomes global follows it from the next call on, and follows the
// classic one again once it is back.
TEST(Tokenize, EveryHandlerFollowsTheGlobalLocaleOfTheMoment) {
  const auto head = lexrelay::buildChain();
  const auto reportOf = [&head](const std::string& text) {
    const CapturedStdout out;
    tokenize(*head, text);
    return out.text();
  };
  testsupport::expectToFollowTheGlobalLocale(reportOf);
}

TEST(Report, IsTheTenReportLinesAlone) {
  const CapturedStdout out;

  lexrelay::writeReport();

  EXPECT_EQ(out.text(), testsupport::fixedTextReportLines());
}

// Standard output is flushed once, after the report, in console::showReport: a flush after a line
// would make a write of each line, where a pipe or a file takes the whole report in one.
TEST(Report, IsNotFlushedWhileItIsWritten) {
  const CapturedStdout out;

  lexrelay::writeReport();

  EXPECT_EQ(out.flushes(), 0);
}

// The handlers are the only blocks of their sizes that the report makes, so counting blocks of
// those sizes counts handlers; what had been built and destroyed when each line was written shows
// that the passes go through the one chain built before them.
TEST(Report, BuildsOneChainBeforeThePassesAndNoHandlerWhileTheyRun) {
  constexpr std::size_t lines = 10;
  // Handlers built and destroyed so far, as each line was written.
  std::vector<std::pair<std::size_t, std::size_t>> seen;
  seen.reserve(lines);
  {
    const HeapBlocks handlerBlocks(Handlers::sizes);
    const StdoutLines out([&seen, &handlerBlocks](const std::string& /*line*/) {
      seen.emplace_back(handlerBlocks.made(), handlerBlocks.freed());
    });

    lexrelay::writeReport();

    EXPECT_EQ(handlerBlocks.made(), Handlers::count);
    EXPECT_EQ(handlerBlocks.freed(), Handlers::count)
        << "the chain must be destroyed once the report is written";
  }

  EXPECT_EQ(seen, (std::vector<std::pair<std::size_t, std::size_t>>(lines, {Handlers::count, 0})))
      << "(handlers built, handlers destroyed) as each line was written";
}

}  // namespace
