#pragma once

#include <memory>

#include "lexrelay/char_queue.hpp"

namespace lexrelay {

// A handler that owns its successor, fixed when it is constructed. Every handler acts on the
// request and then always passes it on, so one call of the head runs the whole chain once.
class TokenState {
public:
  TokenState() = default;
  explicit TokenState(std::unique_ptr<TokenState> successor);
  virtual ~TokenState();

  // A handler is a node of one chain: copying or moving it would split or empty that chain.
  TokenState(const TokenState&) = delete;
  TokenState& operator=(const TokenState&) = delete;
  TokenState(TokenState&&) = delete;
  TokenState& operator=(TokenState&&) = delete;

  // Takes what belongs to the handler from the front of the queue, then passes the queue on.
  // The queue may be empty.
  virtual void handle(CharQueue& queue) = 0;

  [[nodiscard]] TokenState* getNext() const;

private:
  const std::unique_ptr<TokenState> next;
};

}  // namespace lexrelay
