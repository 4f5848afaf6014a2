#include "lexfirst/report.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "captured_stdout.hpp"
#include "case_name.hpp"
#include "generated_inputs.hpp"
#include "heap_blocks.hpp"
#include "lexfirst/alpha_state.hpp"
#include "lexfirst/dispatcher.hpp"
#include "lexfirst/punct_state.hpp"
#include "lexfirst/token_state.hpp"
#include "lexfirst/white_space_state.hpp"
#include "reclassified_locale.hpp"
#include "report_lines.hpp"
#include "stdout_lines.hpp"
#include "table_cases.hpp"
#include "tokens/char_queue.hpp"
#include "tokens/input_text.hpp"
#include "tokens/run_passes.hpp"

namespace {

using lexfirst::Dispatcher;
using lexfirst::tokenize;
using testsupport::CapturedStdout;
using testsupport::HeapBlocks;
using testsupport::reportText;
using testsupport::StdoutLines;
using testsupport::TokenizeCase;

TEST(Tokenize, FixedTextGivesTheTenReportLinesInTenPasses) {
  CapturedStdout out;

  const std::size_t passes = tokenize(Dispatcher(), tokens::inputText);

  EXPECT_EQ(out.text(), testsupport::fixedInputReport());
  EXPECT_EQ(passes, 10U);
}

class BytesInNoClass : public testing::TestWithParam<TokenizeCase> {};

TEST_P(BytesInNoClass, AreDroppedWithoutAReportAndTheLoopEnds) {
  const TokenizeCase& c = GetParam();
  CapturedStdout out;

  const std::size_t passes = tokenize(Dispatcher(), c.input);

  EXPECT_EQ(out.text(), reportText(c.reports));
  EXPECT_EQ(passes, c.passes);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BytesInNoClass,
    testing::ValuesIn(testsupport::bytesInNoClassCases({
        {"DeletesBetweenTokens", "x\x7f\x7f;", {{"x", "AlphaState"}, {";", "PunctState"}}, 4},
    })),
    testsupport::caseName<TokenizeCase>);

TEST(Tokenize, ReportsRebuildEveryGeneratedInput) {
  for (const std::string& input : testsupport::generatedInputs()) {
    CapturedStdout out;
    tokenize(Dispatcher(), input);

    ASSERT_TRUE(testsupport::reportsRebuildInput(input, out.text()))
        << "input: " << testing::PrintToString(input);
  }
}

// Every handler classifies through a copy of the global locale taken on each call: the next call
// after another locale becomes global follows it, and the next after the classic one is back
// follows that again. The chain is built once here, as no pass of the program's would show that
// a handler does not keep the locale it was built under.
TEST(Tokenize, EveryHandlerFollowsTheGlobalLocaleOfTheMoment) {
  auto chain = std::make_unique<lexfirst::WhiteSpaceState>();
  chain->setNext(std::make_unique<lexfirst::AlphaState>())
      ->setNext(std::make_unique<lexfirst::PunctState>());
  lexfirst::ITokenState& head = *chain;
  const auto reportOf = [&head](const std::string& text) {
    const CapturedStdout out;
    tokens::runPasses(text, [&head](tokens::CharQueue& queue) { head.handle(queue); });
    return out.text();
  };
  testsupport::expectToFollowTheGlobalLocale(reportOf);
}

TEST(Report, IsTheBannerAnEmptyLineAndTheTenReportLines) {
  const CapturedStdout out;

  lexfirst::writeReport();

  EXPECT_EQ(out.text(), "Start checking the string: \"str.push_back('a');  \" \n\n" +
                            testsupport::fixedInputReport());
}

// The run flushes standard output once, after the report, in console::run: a flush after a line
// would make a write of each line, where a pipe or a file takes the whole report in one.
TEST(Report, LeavesTheFlushToTheEndOfTheRun) {
  const CapturedStdout out;

  lexfirst::writeReport();

  EXPECT_EQ(out.flushes(), 0);
}

// The handlers are the only blocks of their size that a run makes, so counting blocks of that
// size counts handlers. Each pass writes one line, so what had been built and destroyed when each
// line was written tells how long each chain lived.
TEST(Report, EveryPassBuildsThreeHandlersAndDestroysThemAllBeforeTheNextPass) {
  static_assert(sizeof(lexfirst::WhiteSpaceState) == sizeof(lexfirst::AlphaState) &&
                sizeof(lexfirst::AlphaState) == sizeof(lexfirst::PunctState));
  constexpr std::size_t passes = 10;
  // Handlers built and destroyed so far, as each line was written.
  std::vector<std::pair<std::size_t, std::size_t>> seen;
  seen.reserve(2 + passes);
  {
    const HeapBlocks handlers(sizeof(lexfirst::AlphaState));
    const StdoutLines out([&seen, &handlers](const std::string& /*line*/) {
      seen.emplace_back(handlers.made(), handlers.freed());
    });

    lexfirst::writeReport();

    EXPECT_EQ(handlers.made(), 3 * passes);
    EXPECT_EQ(handlers.freed(), 3 * passes);
  }

  // None before the banner and its empty line are out; then pass k has built the k-th chain and
  // destroyed all those before it when its line is written.
  std::vector<std::pair<std::size_t, std::size_t>> expected{{0, 0}, {0, 0}};
  for (std::size_t pass = 1; pass <= passes; ++pass) {
    expected.emplace_back(3 * pass, 3 * (pass - 1));
  }
  EXPECT_EQ(seen, expected) << "(handlers built, handlers destroyed) as each line was written";
}

// The Dispatcher has no fields, so the run's one Dispatcher is a one-byte block, and no other block
// of a run has that size. Where a Dispatcher lives leaves no other trace that a test can see
// without state added to the program; should something else come to allocate one byte, this test
// fails and says so, rather than passing by chance.
TEST(Report, MakesOneDispatcherOnTheHeapForTheWholeRun) {
  static_assert(sizeof(lexfirst::Dispatcher) == 1);
  const CapturedStdout out;
  const HeapBlocks dispatchers(sizeof(lexfirst::Dispatcher));

  lexfirst::writeReport();

  EXPECT_EQ(dispatchers.made(), 1U)
      << "one-byte blocks made: the run's Dispatcher, and nothing else";
  EXPECT_EQ(dispatchers.freed(), 1U);
}

}  // namespace
