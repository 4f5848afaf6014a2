#pragma once

#include "lexfirst/char_queue.hpp"

namespace lexfirst {

// What a chain's client sees of a handler: it takes a request and deals with it.
// Handlers are owned and destroyed as TokenState, never through this interface, so the
// destructor is protected and non-virtual: deleting through an ITokenState* does not compile.
class ITokenState {
public:
  virtual void handle(CharQueue& queue) = 0;

protected:
  ITokenState() = default;
  ~ITokenState() = default;
  ITokenState(const ITokenState&) = default;
  ITokenState& operator=(const ITokenState&) = default;
  ITokenState(ITokenState&&) = default;
  ITokenState& operator=(ITokenState&&) = default;
};

}  // namespace lexfirst
