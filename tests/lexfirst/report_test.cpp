#include "lexfirst/report.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "captured_stdout.hpp"
#include "case_name.hpp"
#include "expected_output.hpp"
#include "generated_inputs.hpp"
#include "handlers.hpp"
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
using lexfirst_test::Handlers;
using testsupport::CapturedStdout;
using testsupport::HeapBlocks;
using testsupport::reportLines;
using testsupport::StdoutLines;
using testsupport::TokenizeCase;

TEST(Tokenize, FixedTextGivesTheTenReportLinesInTenPasses) {
  CapturedStdout out;

  const std::size_t passes = tokenize(Dispatcher(), tokens::inputText);

  EXPECT_EQ(out.text(), testsupport::fixedTextReportLines());
  EXPECT_EQ(passes, 10U);
}

class BytesInNoClass : public testing::TestWithParam<TokenizeCase> {};

TEST_P(BytesInNoClass, AreDroppedWithoutAReportAndTheLoopEnds) {
  const TokenizeCase& c = GetParam();
  CapturedStdout out;

  const std::size_t passes = tokenize(Dispatcher(), c.input);

  EXPECT_EQ(out.text(), reportLines(c.reports));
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

  EXPECT_EQ(out.text(), testsupport::lexfirstBanner() + testsupport::fixedTextReportLines());
}

// Standard output is flushed once, after the report, in console::showReport: a flush after a line
// would make a write of each line, where a pipe or a file takes the whole report in one.
TEST(Report, IsNotFlushedWhileItIsWritten) {
  const CapturedStdout out;

  lexfirst::writeReport();

  EXPECT_EQ(out.flushes(), 0);
}

// The handlers are the only blocks of their sizes that the report makes, so counting blocks of
// those sizes counts handlers. Each pass writes one line, so what had been built and destroyed
// when each line was written tells how long each chain lived.
TEST(Report, EveryPassBuildsAChainAndDestroysItBeforeTheNextPass) {
  constexpr std::size_t passes = 10;
  constexpr std::size_t chainLength = Handlers::count;
  // Handlers built and destroyed so far, as each line was written.
  std::vector<std::pair<std::size_t, std::size_t>> seen;
  seen.reserve(2 + passes);
  {
    const HeapBlocks handlerBlocks(Handlers::sizes);
    const StdoutLines out([&seen, &handlerBlocks](const std::string& /*line*/) {
      seen.emplace_back(handlerBlocks.made(), handlerBlocks.freed());
    });

    lexfirst::writeReport();

    EXPECT_EQ(handlerBlocks.made(), chainLength * passes);
    EXPECT_EQ(handlerBlocks.freed(), chainLength * passes);
  }

  // None before the banner and its empty line are out; then pass k has built the k-th chain and
  // destroyed all those before it when its line is written.
  std::vector<std::pair<std::size_t, std::size_t>> expected{{0, 0}, {0, 0}};
  for (std::size_t pass = 1; pass <= passes; ++pass) {
    expected.emplace_back(chainLength * pass, chainLength * (pass - 1));
  }
  EXPECT_EQ(seen, expected) << "(handlers built, handlers destroyed) as each line was written";
}

// The Dispatcher has no fields, so the report's one Dispatcher is a one-byte block, and no other
// block of the report has that size. Where a Dispatcher lives, and which one a pass asks, leave no
// other trace that a test can see without state added to the program; should something else come
// to allocate one byte, this test fails and says so, rather than passing by chance.
TEST(Report, MakesOneDispatcherOnTheHeap) {
  static_assert(sizeof(lexfirst::Dispatcher) == 1);
  const CapturedStdout out;
  const HeapBlocks dispatcherBlocks(std::array{sizeof(lexfirst::Dispatcher)});

  lexfirst::writeReport();

  EXPECT_EQ(dispatcherBlocks.made(), 1U)
      << "one-byte blocks made: the report's Dispatcher, and nothing else";
  EXPECT_EQ(dispatcherBlocks.freed(), 1U);
}

}  // namespace
