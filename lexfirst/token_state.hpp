#pragma once

#include <concepts>
#include <memory>
#include <string_view>

#include "tokens/char_queue.hpp"
#include "tokens/report_line.hpp"
#include "tokens/take_token.hpp"

namespace lexfirst {

// What a chain's client sees of a handler: it takes a request and deals with it. `handle` is
// public here alone; the handlers below declare their overrides non-public, so a client can call a
// chain only through this interface.
class ITokenState {
public:
  virtual void handle(tokens::CharQueue& queue) = 0;

protected:
  // Handlers are destroyed as TokenState: deleting one through an ITokenState* does not compile.
  ~ITokenState() = default;
  // Declared, as a declared destructor leaves no implicit move, and protected, so that no
  // ITokenState& can be assigned from another; TokenState deletes them.
  ITokenState() = default;
  ITokenState(const ITokenState&) = default;
  ITokenState& operator=(const ITokenState&) = default;
  ITokenState(ITokenState&&) = default;
  ITokenState& operator=(ITokenState&&) = default;
};

// A handler that owns its successor, set after construction. On its own it just passes the
// request on; the character-class handlers derive from it and pass on only what they do not take.
class TokenState : public ITokenState {
public:
  TokenState() = default;
  virtual ~TokenState() = default;

  // A handler is a node of one chain: copying or moving it would split or empty that chain.
  TokenState(const TokenState&) = delete;
  TokenState& operator=(const TokenState&) = delete;
  TokenState(TokenState&&) = delete;
  TokenState& operator=(TokenState&&) = delete;

  // Destroys the successor there was, takes this one and returns it, so that a chain links in one
  // expression: head.setNext(second)->setNext(third).
  TokenState* setNext(std::unique_ptr<TokenState> successor);

  // A const handler lends its successor out as const only.
  [[nodiscard]] TokenState* getNext();
  [[nodiscard]] const TokenState* getNext() const;

protected:
  // Passes the queue to the successor, if there is one.
  void handle(tokens::CharQueue& queue) override;

  // The step every character-class handler shares: if the front character is of its class, take
  // the token there and report it; if not, pass the queue on. An empty queue has no front, so
  // nothing is taken and nothing passed on.
  template <std::predicate<char> IsOfClass>
  void takeOrPassOn(tokens::CharQueue& queue, tokens::Take take, const IsOfClass& isOfClass,
                    std::string_view handlerName) {
    if (queue.empty()) {
      return;
    }
    if (!isOfClass(queue.front())) {
      // This class's own handle, which passes on; unqualified, the call would go to the derived
      // handler's override, which called this step, and never end.
      TokenState::handle(queue);
      return;
    }
    tokens::writeReportLine(tokens::takeToken(queue, take, isOfClass), handlerName);
  }

private:
  std::unique_ptr<TokenState> next;  // destroying it destroys the rest of the chain
};

}  // namespace lexfirst
