#pragma once

#include "lexfirst/token_state.hpp"
#include "probe_log.hpp"
#include "tokens/char_queue.hpp"

namespace lexfirst_test {

// A handler that records its calls and its destruction, takes nothing, and passes on like a plain
// TokenState, so a test can see how far a request travelled and when a chain was torn down.
class ProbeState final : public lexfirst::TokenState {
public:
  ProbeState(testsupport::ProbeLog& log, int probeId) : records(log), id(probeId) {}
  // Recording throws only when memory runs out, and then ending the test run is right.
  // NOLINTNEXTLINE(bugprone-exception-escape)
  ~ProbeState() override { records.destroyed.push_back(id); }

  ProbeState(const ProbeState&) = delete;
  ProbeState& operator=(const ProbeState&) = delete;
  ProbeState(ProbeState&&) = delete;
  ProbeState& operator=(ProbeState&&) = delete;

private:
  void handle(tokens::CharQueue& queue) override {
    records.handled.push_back(id);
    records.sizesSeen.push_back(queue.size());
    TokenState::handle(queue);
  }

  testsupport::ProbeLog& records;
  int id;
};

}  // namespace lexfirst_test
