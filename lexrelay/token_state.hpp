#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <string_view>

#include "tokens/char_queue.hpp"
#include "tokens/report_line.hpp"
#include "tokens/take_token.hpp"

namespace lexrelay {

// A handler that owns its successor, fixed when it is constructed. Every handler acts on the
// request and then always passes it on, so one call of the head runs the whole chain once.
class TokenState {
public:
  virtual ~TokenState();

  // A handler is a node of one chain: copying or moving it would split or empty that chain.
  TokenState(const TokenState&) = delete;
  TokenState& operator=(const TokenState&) = delete;
  TokenState(TokenState&&) = delete;
  TokenState& operator=(TokenState&&) = delete;

  // Takes what belongs to the handler from the front of the queue, then passes the queue on.
  // The queue may be empty.
  virtual void handle(tokens::CharQueue& queue) = 0;

  // A const handler lends its successor out as const only.
  [[nodiscard]] TokenState* getNext();
  [[nodiscard]] const TokenState* getNext() const;

protected:
  TokenState() = default;
  explicit TokenState(std::unique_ptr<TokenState> successor);

  // The step every character-class handler shares: take the token of its class at the front of
  // the queue, if there is one, and report it; then pass the queue on, whatever was taken.
  template <std::predicate<char> IsOfClass>
  void takeAndPassOn(tokens::CharQueue& queue, tokens::Take take, const IsOfClass& isOfClass,
                     std::string_view handlerName) {
    if (const std::string token = tokens::takeToken(queue, take, isOfClass); !token.empty()) {
      tokens::writeReportLine(token, handlerName);
    }
    if (TokenState* successor = getNext()) {
      successor->handle(queue);
    }
  }

private:
  const std::unique_ptr<TokenState> next;  // destroying it destroys the rest of the chain
};

}  // namespace lexrelay
