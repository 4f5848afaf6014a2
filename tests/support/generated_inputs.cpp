#include "generated_inputs.hpp"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <random>
#include <string>
#include <utility>

#include "ascii_classes.hpp"
#include "report_lines.hpp"

namespace testsupport {

std::vector<std::string> generatedInputs() {
  constexpr int inputCount = 2000;
  constexpr int byteValueCount = 256;
  constexpr std::mt19937::result_type seed = 20261221;
  constexpr std::size_t maxLength = 48;
  constexpr std::string_view programLike = "str_push09AZ (){}[];.,'\"+-*/\t\n\r";

  std::vector<std::string> inputs;
  std::string everyByte;
  for (int value = 0; value < byteValueCount; ++value) {
    everyByte.push_back(static_cast<char>(value));
  }
  inputs.push_back(everyByte);

  // The standard fixes every number this engine gives for a seed, but leaves the algorithms of
  // the distributions to each standard library; drawn straight from the engine, the inputs are
  // the same under every library, so a failure in one build replays in any other. The slight
  // bias of taking a remainder does not matter here.
  std::mt19937 random(seed);
  const auto below = [&random](std::size_t bound) { return std::size_t{random()} % bound; };
  for (int i = 0; i < inputCount; ++i) {
    std::string input;
    for (std::size_t n = below(maxLength + 1); n > 0; --n) {
      // Half of the bytes are program-like, the other half any of the 256.
      input.push_back(below(2) == 0 ? programLike[below(programLike.size())]
                                    : static_cast<char>(below(byteValueCount)));
    }
    inputs.push_back(std::move(input));
  }
  return inputs;
}

::testing::AssertionResult reportsRebuildInput(std::string_view input, std::string_view output) {
  const auto lines = parseReportLines(output);
  if (!lines) {
    return ::testing::AssertionFailure()
           << "output is not report lines: " << ::testing::PrintToString(std::string(output));
  }
  std::string rebuilt;
  for (const ReportLine& line : *lines) {
    const HandlerClass* const handlerClass = handlerClassNamed(line.handler);
    if (handlerClass == nullptr) {
      return ::testing::AssertionFailure() << "no handler is called " << line.handler;
    }
    if (line.token.empty()) {
      return ::testing::AssertionFailure() << line.handler << " reported an empty token";
    }
    if (handlerClass->takesOneCharacter && line.token.size() != 1) {
      return ::testing::AssertionFailure()
             << line.handler << " took more than one character: " << line.token;
    }
    if (!std::all_of(line.token.begin(), line.token.end(), handlerClass->holds)) {
      return ::testing::AssertionFailure()
             << line.handler
             << " took a character outside its class: " << ::testing::PrintToString(line.token);
    }
    rebuilt += line.token;
  }
  std::string expected;
  std::copy_if(input.begin(), input.end(), std::back_inserter(expected),
               [](char c) { return !isInNoClass(c); });
  if (rebuilt != expected) {
    return ::testing::AssertionFailure() << "tokens give " << ::testing::PrintToString(rebuilt)
                                         << " instead of " << ::testing::PrintToString(expected);
  }
  return ::testing::AssertionSuccess();
}

}  // namespace testsupport
