#pragma once

#include <vector>

#include "lexfirst/token_state.hpp"
#include "tokens/char_queue.hpp"

namespace lexfirst_test {

// What probes saw: which of them were called, and which were destroyed, in order.
struct ProbeLog {
  std::vector<int> handled;
  std::vector<int> destroyed;
};

// A handler that records its calls and its destruction and otherwise forwards like a plain
// TokenState, so a test can see how far a request travelled and when a chain was torn down.
class ProbeState final : public lexfirst::TokenState {
public:
  ProbeState(ProbeLog& sink, int name) : log(sink), id(name) {}
  // Recording throws only when memory runs out, and then ending the test run is right.
  // NOLINTNEXTLINE(bugprone-exception-escape)
  ~ProbeState() override { log.destroyed.push_back(id); }

  ProbeState(const ProbeState&) = delete;
  ProbeState& operator=(const ProbeState&) = delete;
  ProbeState(ProbeState&&) = delete;
  ProbeState& operator=(ProbeState&&) = delete;

  void handle(tokens::CharQueue& queue) override {
    log.handled.push_back(id);
    TokenState::handle(queue);
  }

private:
  ProbeLog& log;
  int id;
};

}  // namespace lexfirst_test
