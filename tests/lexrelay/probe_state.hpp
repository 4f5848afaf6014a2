#pragma once

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "lexrelay/token_state.hpp"
#include "tokens/char_queue.hpp"

namespace lexrelay_test {

// What probes saw: which of them were called and with how many characters left, and which were
// destroyed, in order.
struct ProbeLog {
  std::vector<int> handled;
  std::vector<std::size_t> sizesSeen;
  std::vector<int> destroyed;
};

// A handler that records its calls and its destruction, takes nothing, and passes on like every
// relay handler, so a test can see that a request reached it and when a chain was torn down.
class ProbeState final : public lexrelay::TokenState {
public:
  ProbeState(ProbeLog& sink, int name, std::unique_ptr<TokenState> successor = nullptr)
      : TokenState(std::move(successor)), log(sink), id(name) {}
  // Recording throws only when memory runs out, and then ending the test run is right.
  // NOLINTNEXTLINE(bugprone-exception-escape)
  ~ProbeState() override { log.destroyed.push_back(id); }

  ProbeState(const ProbeState&) = delete;
  ProbeState& operator=(const ProbeState&) = delete;
  ProbeState(ProbeState&&) = delete;
  ProbeState& operator=(ProbeState&&) = delete;

  void handle(tokens::CharQueue& queue) override {
    log.handled.push_back(id);
    log.sizesSeen.push_back(queue.size());
    if (TokenState* successor = getNext()) {
      successor->handle(queue);
    }
  }

private:
  ProbeLog& log;
  int id;
};

}  // namespace lexrelay_test
