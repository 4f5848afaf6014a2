#include "lexfirst/token_state.hpp"

#include <utility>

namespace lexfirst {

// Destroying `next` destroys the successor, which destroys its own, and so on: destroying the
// head frees the whole chain, each handler once.
TokenState::~TokenState() = default;

void TokenState::handle(CharQueue& queue) {
  if (next) {
    next->handle(queue);
  }
}

TokenState* TokenState::setNext(std::unique_ptr<TokenState> successor) {
  if (successor.get() == next.get()) {
    // The caller handed back the successor this handler already owns. Keeping both owners would
    // destroy it twice, so the second one lets go and nothing changes.
    static_cast<void>(successor.release());
    return next.get();
  }
  next = std::move(successor);
  return next.get();
}

TokenState* TokenState::getNext() const { return next.get(); }

}  // namespace lexfirst
