#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "captured_stdout.hpp"
#include "case_name.hpp"
#include "lexfirst/alpha_state.hpp"
#include "lexfirst/dispatcher.hpp"
#include "lexfirst/punct_state.hpp"
#include "lexfirst/token_state.hpp"
#include "lexfirst/white_space_state.hpp"
#include "probe_log.hpp"
#include "probe_state.hpp"
#include "reclassified_locale.hpp"
#include "recorded_passes.hpp"
#include "report_lines.hpp"
#include "table_cases.hpp"
#include "tokens/char_queue.hpp"
#include "tokens/input_text.hpp"
#include "tokens/run_passes.hpp"

namespace {

using namespace std::string_literals;
using lexfirst::AlphaState;
using lexfirst::Dispatcher;
using lexfirst::ITokenState;
using lexfirst::PunctState;
using lexfirst::TokenState;
using lexfirst::WhiteSpaceState;
using lexfirst_test::ProbeState;
using testsupport::CapturedStdout;
using testsupport::contentsOf;
using testsupport::PassCase;
using testsupport::PrintTo;
using testsupport::ProbeLog;
using testsupport::queueOf;
using testsupport::reportLines;
using tokens::CharQueue;

// A handler as a client calls it: through the interface, as the handlers' own handle is not
// public.
void handleThroughTheInterface(ITokenState& head, CharQueue& queue) { head.handle(queue); }

// Gives every handler type the same signature, so that make<AlphaState> and its like fit one
// function pointer field in the case tables. The unique_ptr to the handler converts to one to
// TokenState on return.
template <typename Handler>
std::unique_ptr<TokenState> make() {
  return std::make_unique<Handler>();
}

// One pass of the program's chain over the front of a queue.

class ChainPass : public testing::TestWithParam<PassCase> {};

TEST_P(ChainPass, TakesOneTokenWithTheFirstHandlerOfItsClass) {
  const PassCase& c = GetParam();
  CharQueue queue = queueOf(c.input);
  CapturedStdout out;

  // The Dispatcher is a temporary: it serves this one pass and is gone at the end of the
  // statement.
  Dispatcher().dispatch(queue);

  EXPECT_EQ(out.text(), reportLines(c.reports));
  // A byte that nobody takes must still be here: a single pass does not drop it, so for such cases
  // the expected rest is the whole input.
  EXPECT_EQ(contentsOf(queue), c.left);
}

// The escapes depend on where they end. An octal one has at most three digits, so "\001a" is byte
// 1 and then 'a'; a hexadecimal one runs on over every hexadecimal digit, so "\xe9t" ends only
// because 't' is not one. The input with a NUL needs its length of 2 spelled out, as a string
// built from the bare literal would stop at the NUL and be empty.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChainPass,
    testing::Values(
        PassCase{"WordRunStopsAtPunctuation", "push_back(", {{"push_back", "AlphaState"}}, "("},
        PassCase{"PunctuationTakesOneCharacterOfARun", ");", {{")", "PunctState"}}, ";"},
        PassCase{"QuoteIsPunctuation", "\"x", {{"\"", "PunctState"}}, "x"},
        PassCase{"DigitsAndUnderscoresJoinTheWord", "a1_b2+", {{"a1_b2", "AlphaState"}}, "+"},
        PassCase{"WordMayStartWithADigit", "42)", {{"42", "AlphaState"}}, ")"},
        PassCase{
            "LeadingUnderscoreGoesToTheEarlierWordHandler", "_x;", {{"_x", "AlphaState"}}, ";"},
        PassCase{"MixedWhiteSpaceIsOneRawToken",
                 " \t\n\v\f\r x",
                 {{" \t\n\v\f\r ", "WhiteSpaceState"}},
                 "x"},
        PassCase{"ControlByteIsTakenByNobody", "\001a", {}, "\001a"},
        PassCase{"DeleteIsTakenByNobody", "\x7f", {}, "\x7f"},
        PassCase{"HighByteIsTakenByNobody", "\xe9t", {}, "\xe9t"},
        PassCase{"NulIsTakenByNobody", std::string("\0a", 2), {}, std::string("\0a", 2)},
        PassCase{"EmptyQueueIsLeftAlone", "", {}, ""}),
    testsupport::caseName<PassCase>);

// A character in two classes goes to the earlier of their handlers in the chain that the
// program's Dispatcher builds. Where the classic rules give two classes no character in common,
// the reclassified locale gives one both.
TEST(ChainOrder, GivesACharacterOfTwoClassesToTheEarlierHandler) {
  const auto onePassOver = [](const std::string& text) {
    CharQueue queue = queueOf(text);
    const CapturedStdout out;
    Dispatcher().dispatch(queue);
    return out.text();
  };
  const testsupport::GlobalLocale reclassified(testsupport::reclassifiedLocale());

  EXPECT_EQ(onePassOver("@"), reportLines({{"@", "WhiteSpaceState"}}))
      << "white space must be asked before words";
  EXPECT_EQ(onePassOver("%"), reportLines({{"%", "WhiteSpaceState"}}))
      << "white space must be asked before punctuation";
  EXPECT_EQ(onePassOver("_"), reportLines({{"_", "AlphaState"}}))
      << "words must be asked before punctuation";
}

// No class holds NUL under the classic rules. Where a locale puts it in one, the program's chain
// writes the token that holds it whole, not cut short at the NUL as a C string would be.
TEST(TokenHoldingNul, IsWrittenWhole) {
  const testsupport::GlobalLocale reclassified(testsupport::reclassifiedLocale());
  CharQueue queue = queueOf("a\0b;"s);
  const CapturedStdout out;

  Dispatcher().dispatch(queue);

  EXPECT_EQ(out.text(), reportLines({{"a\0b"s, "AlphaState"}}));
}

// One handler with a probe as its successor: it passes on exactly what it does not take, and
// leaves the queue as it found it when it does.
struct PassingOnCase {
  std::string name;
  // A function and not a finished handler: table rows are copied, which a handler or a unique_ptr
  // does not allow, and each test needs a fresh one to link.
  std::unique_ptr<TokenState> (*make)();
  std::string input;
  std::vector<testsupport::ReportLine> reports;
  // False does not always mean that a token was taken: an empty queue is not passed on either.
  bool passedOn;
};

class PassingOn : public testing::TestWithParam<PassingOnCase> {};

TEST_P(PassingOn, PassesOnOnlyWhatItDoesNotTake) {
  const PassingOnCase& c = GetParam();
  // Declared before the handler, so it is destroyed after it: the probe that the handler owns
  // still writes to the log when it is destroyed.
  ProbeLog log;
  const auto handler = c.make();
  handler->setNext(std::make_unique<ProbeState>(log, 1));
  CharQueue queue = queueOf(c.input);
  CapturedStdout out;

  handleThroughTheInterface(*handler, queue);

  EXPECT_EQ(out.text(), reportLines(c.reports));
  if (c.passedOn) {
    // The braces make a list of one element, the probe's id 1, so this also fails if the probe was
    // called twice. For the input "(x" the size seen must be 2.
    EXPECT_EQ(log.handled, std::vector<int>{1});
    EXPECT_EQ(log.sizesSeen, std::vector<std::size_t>{c.input.size()})
        << "a handler that passes on must not touch the queue";
  } else {
    EXPECT_EQ(log.handled, std::vector<int>{});
  }
}

// In the last row the white space handler takes nothing and still leaves its successor uncalled,
// as there is nothing left to ask about. The ";;" row shows that a second character of the same
// class does not reach the successor in the same pass.
INSTANTIATE_TEST_SUITE_P(
    Cases, PassingOn,
    testing::Values(
        PassingOnCase{"TakenWordIsNotPassedOn",
                      make<AlphaState>,
                      "push_back(",
                      {{"push_back", "AlphaState"}},
                      false},
        PassingOnCase{"TakenWhiteSpaceIsNotPassedOn",
                      make<WhiteSpaceState>,
                      "  x",
                      {{"  ", "WhiteSpaceState"}},
                      false},
        PassingOnCase{
            "TakenPunctuationIsNotPassedOn", make<PunctState>, ";;", {{";", "PunctState"}}, false},
        PassingOnCase{"PunctuationIsPassedOnByTheWordHandler", make<AlphaState>, "(x", {}, true},
        PassingOnCase{"ByteInNoClassIsPassedOn", make<PunctState>, "\x02", {}, true},
        PassingOnCase{"EmptyQueueIsPassedOnToNoOne", make<WhiteSpaceState>, "", {}, false}),
    testsupport::caseName<PassingOnCase>);

// A handler without a successor: it takes what its class holds, and where it takes nothing it
// leaves everything as it was.
struct LoneHandlerCase {
  std::string name;
  std::unique_ptr<TokenState> (*make)();
  std::string input;
  std::vector<testsupport::ReportLine> reports;
  std::string left;
};

class LoneHandler : public testing::TestWithParam<LoneHandlerCase> {};

TEST_P(LoneHandler, TakesWhatItsClassHoldsAndLeavesTheRest) {
  const LoneHandlerCase& c = GetParam();
  const auto handler = c.make();
  CharQueue queue = queueOf(c.input);
  CapturedStdout out;

  handleThroughTheInterface(*handler, queue);

  EXPECT_EQ(out.text(), reportLines(c.reports));
  EXPECT_EQ(contentsOf(queue), c.left);
}

// Rows that take nothing also check that a missing successor is tolerated at the end of the chain.
// In the last row all four characters are punctuation, yet only ")" goes and "];" stays.
INSTANTIATE_TEST_SUITE_P(
    Cases, LoneHandler,
    testing::Values(
        LoneHandlerCase{"WhiteSpaceGivenAWord", make<WhiteSpaceState>, "ab ", {}, "ab "},
        LoneHandlerCase{"WordGivenPunctuation", make<AlphaState>, ".a", {}, ".a"},
        LoneHandlerCase{"PunctuationGivenWhiteSpace", make<PunctState>, " ;", {}, " ;"},
        LoneHandlerCase{"PunctuationGivenAWord", make<PunctState>, "a;", {}, "a;"},
        LoneHandlerCase{"WhiteSpaceGivenNothing", make<WhiteSpaceState>, "", {}, ""},
        LoneHandlerCase{"WordGivenNothing", make<AlphaState>, "", {}, ""},
        LoneHandlerCase{"PunctuationGivenNothing", make<PunctState>, "", {}, ""},
        LoneHandlerCase{"PlainTokenStateWithoutSuccessor", make<TokenState>, "a", {}, "a"},
        LoneHandlerCase{"PunctuationTakesOneCharacterWithoutRivals",
                        make<PunctState>,
                        ")];",
                        {{")", "PunctState"}},
                        "];"}),
    testsupport::caseName<LoneHandlerCase>);

TEST(PlainTokenState, ForwardsTheSameQueueToItsSuccessor) {
  ProbeLog log;
  TokenState head;
  head.setNext(std::make_unique<ProbeState>(log, 1));
  CharQueue queue = queueOf("x");

  handleThroughTheInterface(head, queue);

  EXPECT_EQ(log.handled, std::vector<int>{1});
  EXPECT_EQ(contentsOf(queue), "x");
}

// The passes over the fixed text, through the program's handlers in the program's order
// (ChainOrder and ChainPass hold that the Dispatcher's chain has it) with a probe before each: the
// probes show which handlers each pass calls, and the report lines what each pass took.
TEST(Passes, OverTheFixedTextStopAtTheFirstHandlerThatTakesAToken) {
  ProbeLog log;
  const auto probedChain = [&log] {
    auto head = std::make_unique<ProbeState>(log, 1);
    head->setNext(std::make_unique<WhiteSpaceState>())
        ->setNext(std::make_unique<ProbeState>(log, 2))
        ->setNext(std::make_unique<AlphaState>())
        ->setNext(std::make_unique<ProbeState>(log, 3))
        ->setNext(std::make_unique<PunctState>());
    return head;
  };
  const testsupport::RecordedPasses passes = testsupport::recordPasses(log, 1, [&] {
    tokens::runPasses(tokens::inputText,
                      [&](CharQueue& queue) { handleThroughTheInterface(*probedChain(), queue); });
  });

  EXPECT_EQ(passes.called, (std::vector<std::vector<int>>{{1, 2},
                                                          {1, 2, 3},
                                                          {1, 2},
                                                          {1, 2, 3},
                                                          {1, 2, 3},
                                                          {1, 2},
                                                          {1, 2, 3},
                                                          {1, 2, 3},
                                                          {1, 2, 3},
                                                          {1}}));
  EXPECT_EQ(passes.written, (std::vector<std::string>{
                                reportLines({{"str", "AlphaState"}}),
                                reportLines({{".", "PunctState"}}),
                                reportLines({{"push_back", "AlphaState"}}),
                                reportLines({{"(", "PunctState"}}),
                                reportLines({{"'", "PunctState"}}),
                                reportLines({{"a", "AlphaState"}}),
                                reportLines({{"'", "PunctState"}}),
                                reportLines({{")", "PunctState"}}),
                                reportLines({{";", "PunctState"}}),
                                reportLines({{"  ", "WhiteSpaceState"}}),
                            }));
}

// How a successor is set: by setNext, after construction.
class Linking : public testing::Test {
protected:
  std::unique_ptr<ProbeState> probe(int id) { return std::make_unique<ProbeState>(log, id); }
  [[nodiscard]] const std::vector<int>& destroyed() const { return log.destroyed; }

private:
  // A fixture member outlives the local chains of a test body, so probes can still record their
  // destruction in it.
  ProbeLog log;
};

TEST_F(Linking, SetNextReturnsItsArgumentSoLinksChainInOneExpression) {
  auto second = probe(2);
  auto third = probe(3);
  // Plain pointers are noted before the moves below, which leave second and third null.
  TokenState* const secondSeen = second.get();
  TokenState* const thirdSeen = third.get();
  auto head = probe(1);

  // The second call acts on handler 2, not on the head, which gives 1, 2, 3 in a row and returns
  // handler 3.
  TokenState* const last = head->setNext(std::move(second))->setNext(std::move(third));

  EXPECT_EQ(last, thirdSeen);
  EXPECT_EQ(head->getNext(), secondSeen);
  EXPECT_EQ(secondSeen->getNext(), thirdSeen);
  EXPECT_EQ(thirdSeen->getNext(), nullptr);
}

TEST_F(Linking, SetNextWithNullReturnsNullAndDestroysTheOldSuccessor) {
  auto head = probe(1);
  head->setNext(probe(2));

  EXPECT_EQ(head->setNext(nullptr), nullptr);
  EXPECT_EQ(head->getNext(), nullptr);
  // Checked while the head is alive, so the old successor must go at the call itself and not later
  // with the chain.
  EXPECT_EQ(destroyed(), std::vector<int>{2});
}

TEST_F(Linking, ReplacingTheSuccessorDestroysTheOldOneOnceAndKeepsTheNew) {
  auto head = probe(1);
  head->setNext(probe(2));
  auto replacement = probe(3);
  TokenState* const replacementSeen = replacement.get();

  EXPECT_EQ(head->setNext(std::move(replacement)), replacementSeen);
  EXPECT_EQ(destroyed(), std::vector<int>{2});
  EXPECT_EQ(head->getNext(), replacementSeen);

  head.reset();
  // 2 went at the replacement. Then the head's own destructor body runs before the successor it
  // owns is released, so 1 comes before 3. The extra parentheses keep the macro from splitting its
  // argument at the commas.
  EXPECT_EQ(destroyed(), (std::vector<int>{2, 1, 3}));
}

// A successor that setNext replaces is destroyed before setNext returns, not with its argument once
// the caller's whole statement is done: relinked twice in one expression, the old successors die
// in the order they were replaced.
TEST_F(Linking, SetNextDestroysTheSuccessorItReplacesBeforeItReturns) {
  auto head = probe(1);
  head->setNext(probe(2));
  auto second = probe(3);
  second->setNext(probe(4));

  head->setNext(std::move(second))->setNext(nullptr);

  EXPECT_EQ(destroyed(), (std::vector<int>{2, 4}));
}

TEST(Ownership, DestroyingTheHeadDestroysEveryHandlerExactlyOnce) {
  ProbeLog log;
  auto head = std::make_unique<ProbeState>(log, 1);
  head->setNext(std::make_unique<ProbeState>(log, 2))
      ->setNext(std::make_unique<ProbeState>(log, 3));

  head.reset();

  // A handler destroyed twice would repeat its id, and a leaked one would be absent.
  EXPECT_EQ(log.destroyed, (std::vector<int>{1, 2, 3}));
}

}  // namespace
