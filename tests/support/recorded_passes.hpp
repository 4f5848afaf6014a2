#pragma once

#include <concepts>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "captured_stdout.hpp"
#include "tokens/char_queue.hpp"
#include "tokens/run_passes.hpp"

namespace testsupport {

// What each pass over a text did: the probes it called, in order, and the lines it wrote.
struct RecordedPasses {
  std::vector<std::vector<int>> called;
  std::vector<std::string> written;
};

// Runs the loop of passes over a text, each pass one call of `onePass` on a chain with probes in
// it, and records each pass: the ids that the probes add to `handled`, their log's list of calls,
// and what it writes to std::cout.
template <std::invocable<tokens::CharQueue&> OnePass>
RecordedPasses recordPasses(std::string_view text, std::vector<int>& handled, OnePass onePass) {
  RecordedPasses passes;
  const CapturedStdout out;
  tokens::runPasses(text, [&](tokens::CharQueue& queue) {
    handled.clear();
    const std::size_t writtenBefore = out.text().size();
    onePass(queue);
    passes.called.push_back(handled);
    passes.written.push_back(out.text().substr(writtenBefore));
  });
  return passes;
}

}  // namespace testsupport
