#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "captured_stdout.hpp"
#include "case_name.hpp"
#include "lexrelay/alpha_state.hpp"
#include "lexrelay/chain.hpp"
#include "lexrelay/punct_state.hpp"
#include "lexrelay/token_state.hpp"
#include "lexrelay/white_space_state.hpp"
#include "probe_state.hpp"
#include "recorded_passes.hpp"
#include "report_lines.hpp"
#include "table_cases.hpp"
#include "tokens/char_queue.hpp"
#include "tokens/input_text.hpp"

namespace {

using lexrelay::AlphaState;
using lexrelay::PunctState;
using lexrelay::TokenState;
using lexrelay::WhiteSpaceState;
using lexrelay_test::ProbeLog;
using lexrelay_test::ProbeState;
using testsupport::CapturedStdout;
using testsupport::contentsOf;
using testsupport::PassCase;
using testsupport::PrintTo;
using testsupport::queueOf;
using testsupport::reportText;
using tokens::CharQueue;

// One pass of the punctuation, word, white space chain: each handler acts once, in that order.

class RelayPass : public testing::TestWithParam<PassCase> {};

TEST_P(RelayPass, LetsEveryHandlerActOnceOnWhatTheOnesBeforeLeft) {
  const PassCase& c = GetParam();
  const auto head = lexrelay::buildChain();
  CharQueue queue = queueOf(c.input);
  CapturedStdout out;

  head->handle(queue);

  EXPECT_EQ(out.text(), reportText(c.reports));
  EXPECT_EQ(contentsOf(queue), c.left);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RelayPass,
    testing::Values(
        PassCase{"AllThreeReportInChainOrder",
                 ".a ",
                 {{".", "PunctState"}, {"a", "AlphaState"}, {" ", "WhiteSpaceState"}},
                 ""},
        PassCase{"LeadingUnderscoreGoesToTheEarlierPunctuationHandler",
                 "_ab",
                 {{"_", "PunctState"}, {"ab", "AlphaState"}},
                 ""},
        PassCase{"UnderscoreInsideAWordStaysInIt",
                 ".push_back(",
                 {{".", "PunctState"}, {"push_back", "AlphaState"}},
                 "("},
        PassCase{"PunctuationTakesOneCharacter", ");", {{")", "PunctState"}}, ";"},
        PassCase{"WordWithoutPunctuationBeforeIt", "str.", {{"str", "AlphaState"}}, "."},
        PassCase{"WhiteSpaceRunKeepsRawNewlines",
                 "( \n\t)",
                 {{"(", "PunctState"}, {" \n\t", "WhiteSpaceState"}},
                 ")"},
        PassCase{
            "WordThenWhiteSpace", "a_b c", {{"a_b", "AlphaState"}, {" ", "WhiteSpaceState"}}, "c"},
        PassCase{"ByteInNoClassStopsEveryHandler", "\001a", {}, "\001a"},
        PassCase{"HighByteAfterAWord", "ab\xc3\xa9", {{"ab", "AlphaState"}}, "\xc3\xa9"},
        PassCase{"EmptyQueueGivesNoLine", "", {}, ""}),
    testsupport::caseName<PassCase>);

// Every handler passes on, whether it took something or not, and even when nothing is left.
struct RelayCase {
  std::string name;
  std::unique_ptr<TokenState> (*make)(std::unique_ptr<TokenState>);
  std::string input;
  std::vector<testsupport::Report> reports;
};

template <typename Handler>
std::unique_ptr<TokenState> make(std::unique_ptr<TokenState> successor) {
  return std::make_unique<Handler>(std::move(successor));
}

class RelayHandOn : public testing::TestWithParam<RelayCase> {};

TEST_P(RelayHandOn, CallsTheSuccessorWithWhatIsLeft) {
  const RelayCase& c = GetParam();
  ProbeLog log;
  const auto handler = c.make(std::make_unique<ProbeState>(log, 1));
  CharQueue queue = queueOf(c.input);
  CapturedStdout out;

  handler->handle(queue);

  EXPECT_EQ(out.text(), reportText(c.reports));
  EXPECT_EQ(log.handled, std::vector<int>{1});
  EXPECT_EQ(log.sizesSeen, std::vector<std::size_t>{queue.size()});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RelayHandOn,
    testing::Values(
        RelayCase{"WordHandlerOnEmptyQueue", make<AlphaState>, "", {}},
        RelayCase{"PunctuationHandlerOnEmptyQueue", make<PunctState>, "", {}},
        RelayCase{"WordHandlerAfterTakingAll", make<AlphaState>, "ab", {{"ab", "AlphaState"}}},
        RelayCase{"PunctuationHandlerAfterTaking", make<PunctState>, ";;", {{";", "PunctState"}}},
        RelayCase{"WordHandlerTakingNothing", make<AlphaState>, " x", {}}),
    testsupport::caseName<RelayCase>);

// The passes over the fixed text, through one chain of the program's three handlers with a probe
// before each: the probes show that each pass calls all three, and the report lines what each
// pass took.
TEST(RelayPasses, OverTheFixedTextCallEveryHandlerInEachOfSevenPasses) {
  ProbeLog log;
  const auto head =
      std::make_unique<ProbeState>(log, 1,
                                   std::make_unique<PunctState>(std::make_unique<ProbeState>(
                                       log, 2,
                                       std::make_unique<AlphaState>(std::make_unique<ProbeState>(
                                           log, 3, std::make_unique<WhiteSpaceState>())))));
  const testsupport::RecordedPasses passes = testsupport::recordPasses(
      tokens::inputText, log.handled, [&](CharQueue& queue) { head->handle(queue); });

  // 1: punctuation, 2: word, 3: white space.
  EXPECT_EQ(passes.called, std::vector<std::vector<int>>(7, {1, 2, 3}));
  EXPECT_EQ(passes.written, (std::vector<std::string>{
                                reportText({{"str", "AlphaState"}}),
                                reportText({{".", "PunctState"}, {"push_back", "AlphaState"}}),
                                reportText({{"(", "PunctState"}}),
                                reportText({{"'", "PunctState"}, {"a", "AlphaState"}}),
                                reportText({{"'", "PunctState"}}),
                                reportText({{")", "PunctState"}}),
                                reportText({{";", "PunctState"}, {"  ", "WhiteSpaceState"}}),
                            }));
}

TEST(RelayChain, IsPunctuationThenWordThenWhiteSpace) {
  const auto head = lexrelay::buildChain();
  TokenState* const second = head->getNext();
  ASSERT_NE(second, nullptr);
  TokenState* const third = second->getNext();
  ASSERT_NE(third, nullptr);

  EXPECT_NE(dynamic_cast<PunctState*>(head.get()), nullptr);
  EXPECT_NE(dynamic_cast<AlphaState*>(second), nullptr);
  EXPECT_NE(dynamic_cast<WhiteSpaceState*>(third), nullptr);
  EXPECT_EQ(third->getNext(), nullptr);
}

TEST(RelayOwnership, DestroyingTheHeadDestroysEveryHandlerExactlyOnce) {
  ProbeLog log;
  auto head = std::make_unique<ProbeState>(
      log, 1, std::make_unique<ProbeState>(log, 2, std::make_unique<ProbeState>(log, 3)));

  head.reset();

  EXPECT_EQ(log.destroyed, (std::vector<int>{1, 2, 3}));
}

// A handler keeps the successor it was built with for its whole life, and destroys it with itself.
struct OwnerCase {
  std::string name;
  std::unique_ptr<TokenState> (*make)(std::unique_ptr<TokenState>);
};

class HandlerOwnership : public testing::TestWithParam<OwnerCase> {};

TEST_P(HandlerOwnership, KeepsItsSuccessorUntilItIsDestroyed) {
  ProbeLog log;
  auto successor = std::make_unique<ProbeState>(log, 1);
  TokenState* const successorSeen = successor.get();
  auto handler = GetParam().make(std::move(successor));

  EXPECT_TRUE(handler->getNext() == successorSeen)
      << "the handler must keep the successor it was built with";
  EXPECT_TRUE(log.destroyed.empty()) << "the successor must live as long as its owner";

  handler.reset();

  EXPECT_EQ(log.destroyed, std::vector<int>{1});
}

INSTANTIATE_TEST_SUITE_P(Cases, HandlerOwnership,
                         testing::Values(OwnerCase{"WordHandler", make<AlphaState>},
                                         OwnerCase{"PunctuationHandler", make<PunctState>}),
                         testsupport::caseName<OwnerCase>);

}  // namespace
