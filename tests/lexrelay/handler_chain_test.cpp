#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "captured_stdout.hpp"
#include "case_name.hpp"
#include "handlers.hpp"
#include "lexrelay/alpha_state.hpp"
#include "lexrelay/chain.hpp"
#include "lexrelay/punct_state.hpp"
#include "lexrelay/report.hpp"
#include "lexrelay/token_state.hpp"
#include "lexrelay/white_space_state.hpp"
#include "probe_log.hpp"
#include "probe_state.hpp"
#include "reclassified_locale.hpp"
#include "recorded_passes.hpp"
#include "report_lines.hpp"
#include "table_cases.hpp"
#include "tokens/char_queue.hpp"
#include "tokens/input_text.hpp"

namespace {

using namespace std::string_literals;
using lexrelay::AlphaState;
using lexrelay::PunctState;
using lexrelay::TokenState;
using lexrelay::WhiteSpaceState;
using lexrelay_test::Handlers;
using lexrelay_test::ProbeState;
using testsupport::CapturedStdout;
using testsupport::contentsOf;
using testsupport::PassCase;
using testsupport::PrintTo;
using testsupport::ProbeLog;
using testsupport::queueOf;
using testsupport::reportLines;
using tokens::CharQueue;

template <typename Handler>
std::unique_ptr<TokenState> make(std::unique_ptr<TokenState> successor) {
  return std::make_unique<Handler>(std::move(successor));
}

// One pass of the program's chain: each handler acts once, in chain order.

class ChainPass : public testing::TestWithParam<PassCase> {};

TEST_P(ChainPass, LetsEveryHandlerActOnceOnWhatTheOnesBeforeLeft) {
  const PassCase& c = GetParam();
  const auto head = lexrelay::buildChain();
  CharQueue queue = queueOf(c.input);
  CapturedStdout out;

  head->handle(queue);

  EXPECT_EQ(out.text(), reportLines(c.reports));
  EXPECT_EQ(contentsOf(queue), c.left);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ChainPass,
    testing::Values(
        PassCase{"PunctuationWordAndWhiteSpaceReportInChainOrder",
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
        PassCase{"PunctuationTakesOneCharacterOfARun", ");", {{")", "PunctState"}}, ";"},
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

// A character in two classes goes to the earlier of their handlers in the chain that the program
// builds. Where the classic rules give two classes no character in common, the reclassified
// locale gives one both.
TEST(ChainOrder, GivesACharacterOfTwoClassesToTheEarlierHandler) {
  const auto head = lexrelay::buildChain();
  const auto onePassOver = [&head](const std::string& text) {
    CharQueue queue = queueOf(text);
    const CapturedStdout out;
    head->handle(queue);
    return out.text();
  };
  const testsupport::GlobalLocale reclassified(testsupport::reclassifiedLocale());

  EXPECT_EQ(onePassOver("@"), reportLines({{"@", "AlphaState"}}))
      << "words must be asked before white space";
  EXPECT_EQ(onePassOver("%"), reportLines({{"%", "PunctState"}}))
      << "punctuation must be asked before white space";
  EXPECT_EQ(onePassOver("_"), reportLines({{"_", "PunctState"}}))
      << "punctuation must be asked before words";
}

// The program's chain, handler by handler: the handler list of the tests, in its order, and
// nothing after its last.
TEST(ChainOrder, IsTheHandlerListInItsOrderAndEndsAtItsLast) {
  const auto head = lexrelay::buildChain();
  std::vector<std::string> walked;
  for (const TokenState* handler = head.get(); handler != nullptr; handler = handler->getNext()) {
    walked.emplace_back(typeid(*handler).name());
  }

  EXPECT_EQ(walked, Handlers::typeNames());
}

// No class holds NUL under the classic rules. Where a locale puts it in one, the program's chain
// writes the token that holds it whole, not cut short at the NUL as a C string would be.
TEST(TokenHoldingNul, IsWrittenWhole) {
  const auto head = lexrelay::buildChain();
  const testsupport::GlobalLocale reclassified(testsupport::reclassifiedLocale());
  CharQueue queue = queueOf("a\0b;"s);
  const CapturedStdout out;

  head->handle(queue);

  EXPECT_EQ(out.text(), reportLines({{"a\0b"s, "AlphaState"}}));
}

// One handler with a probe as its successor: it passes on whether it took something or not, and
// even when nothing is left.
struct PassingOnCase {
  std::string name;
  std::unique_ptr<TokenState> (*make)(std::unique_ptr<TokenState>);
  std::string input;
  std::vector<testsupport::ReportLine> reports;
};

class PassingOn : public testing::TestWithParam<PassingOnCase> {};

TEST_P(PassingOn, CallsTheSuccessorWithWhatIsLeft) {
  const PassingOnCase& c = GetParam();
  ProbeLog log;
  const auto handler = c.make(std::make_unique<ProbeState>(log, 1));
  CharQueue queue = queueOf(c.input);
  CapturedStdout out;

  handler->handle(queue);

  EXPECT_EQ(out.text(), reportLines(c.reports));
  EXPECT_EQ(log.handled, std::vector<int>{1});
  EXPECT_EQ(log.sizesSeen, std::vector<std::size_t>{queue.size()});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PassingOn,
    testing::Values(
        PassingOnCase{"WordHandlerOnEmptyQueue", make<AlphaState>, "", {}},
        PassingOnCase{"PunctuationHandlerOnEmptyQueue", make<PunctState>, "", {}},
        PassingOnCase{"WordHandlerAfterTakingAll", make<AlphaState>, "ab", {{"ab", "AlphaState"}}},
        PassingOnCase{
            "PunctuationHandlerAfterTaking", make<PunctState>, ";;", {{";", "PunctState"}}},
        PassingOnCase{"WordHandlerTakingNothing", make<AlphaState>, " x", {}}),
    testsupport::caseName<PassingOnCase>);

// The handler without a successor, the last of every chain: it takes what its class holds, and
// where it takes nothing it leaves everything as it was; it passes on to no one.
struct LoneHandlerCase {
  std::string name;
  std::string input;
  std::vector<testsupport::ReportLine> reports;
  std::string left;
};

class LoneHandler : public testing::TestWithParam<LoneHandlerCase> {};

TEST_P(LoneHandler, TakesWhatItsClassHoldsAndLeavesTheRest) {
  const LoneHandlerCase& c = GetParam();
  WhiteSpaceState handler;
  CharQueue queue = queueOf(c.input);
  CapturedStdout out;

  handler.handle(queue);

  EXPECT_EQ(out.text(), reportLines(c.reports));
  EXPECT_EQ(contentsOf(queue), c.left);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LoneHandler,
    testing::Values(LoneHandlerCase{"WhiteSpaceGivenAWord", "ab ", {}, "ab "},
                    LoneHandlerCase{"WhiteSpaceGivenNothing", "", {}, ""},
                    LoneHandlerCase{
                        "WhiteSpaceTakesItsRun", " \tx", {{" \t", "WhiteSpaceState"}}, "x"}),
    testsupport::caseName<LoneHandlerCase>);

// The program's own passes over the fixed text, lexrelay::tokenize, through one chain of the
// program's handlers in the program's order (ChainOrder holds that the program's chain has it)
// with a probe before each: the probes show that each pass calls every handler, and the report
// lines what each pass took.
TEST(Passes, OverTheFixedTextCallEveryHandlerInEachOfSevenPasses) {
  ProbeLog log;
  const auto head =
      std::make_unique<ProbeState>(log, 1,
                                   std::make_unique<PunctState>(std::make_unique<ProbeState>(
                                       log, 2,
                                       std::make_unique<AlphaState>(std::make_unique<ProbeState>(
                                           log, 3, std::make_unique<WhiteSpaceState>())))));
  std::size_t passCount = 0;
  const testsupport::RecordedPasses passes = testsupport::recordPasses(
      log, 1, [&] { passCount = lexrelay::tokenize(*head, tokens::inputText); });

  EXPECT_EQ(passCount, 7U);
  EXPECT_EQ(passes.called, std::vector<std::vector<int>>(7, {1, 2, 3}));
  EXPECT_EQ(passes.written, (std::vector<std::string>{
                                reportLines({{"str", "AlphaState"}}),
                                reportLines({{".", "PunctState"}, {"push_back", "AlphaState"}}),
                                reportLines({{"(", "PunctState"}}),
                                reportLines({{"'", "PunctState"}, {"a", "AlphaState"}}),
                                reportLines({{"'", "PunctState"}}),
                                reportLines({{")", "PunctState"}}),
                                reportLines({{";", "PunctState"}, {"  ", "WhiteSpaceState"}}),
                            }));
}

// How a successor is set: by the constructor, for the handler's whole life.
struct LinkingCase {
  std::string name;
  std::unique_ptr<TokenState> (*make)(std::unique_ptr<TokenState>);
};

class Linking : public testing::TestWithParam<LinkingCase> {};

TEST_P(Linking, KeepsTheSuccessorItIsBuiltWithUntilItIsDestroyed) {
  ProbeLog log;
  auto successor = std::make_unique<ProbeState>(log, 1);
  const TokenState* const successorSeen = successor.get();
  auto handler = GetParam().make(std::move(successor));

  EXPECT_EQ(handler->getNext(), successorSeen)
      << "the handler must keep the successor it was built with";
  EXPECT_EQ(log.destroyed, std::vector<int>{}) << "the successor must live as long as its owner";

  handler.reset();

  EXPECT_EQ(log.destroyed, std::vector<int>{1});
}

INSTANTIATE_TEST_SUITE_P(Cases, Linking,
                         testing::Values(LinkingCase{"WordHandler", make<AlphaState>},
                                         LinkingCase{"PunctuationHandler", make<PunctState>}),
                         testsupport::caseName<LinkingCase>);

TEST(Ownership, DestroyingTheHeadDestroysEveryHandlerExactlyOnce) {
  ProbeLog log;
  auto head = std::make_unique<ProbeState>(
      log, 1, std::make_unique<ProbeState>(log, 2, std::make_unique<ProbeState>(log, 3)));

  head.reset();

  EXPECT_EQ(log.destroyed, (std::vector<int>{1, 2, 3}));
}

}  // namespace
