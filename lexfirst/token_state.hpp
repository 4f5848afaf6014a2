#pragma once

#include <memory>

#include "lexfirst/char_queue.hpp"
#include "lexfirst/i_token_state.hpp"

namespace lexfirst {

// A handler that owns its successor, set after construction. On its own it just forwards the
// request; the character-class handlers derive from it and forward only what they do not take.
class TokenState : public ITokenState {
public:
  TokenState() = default;
  virtual ~TokenState();

  // A handler is a node of one chain: copying or moving it would split or empty that chain.
  TokenState(const TokenState&) = delete;
  TokenState& operator=(const TokenState&) = delete;
  TokenState(TokenState&&) = delete;
  TokenState& operator=(TokenState&&) = delete;

  // Passes the queue to the successor, if there is one.
  void handle(CharQueue& queue) override;

  // Takes ownership of the successor, destroying any previous one, and returns it, so that a chain
  // links in one expression: head.setNext(second)->setNext(third).
  TokenState* setNext(std::unique_ptr<TokenState> successor);

  [[nodiscard]] TokenState* getNext() const;

private:
  std::unique_ptr<TokenState> next;
};

}  // namespace lexfirst
