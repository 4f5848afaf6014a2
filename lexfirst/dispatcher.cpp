#include "lexfirst/dispatcher.hpp"

#include <memory>
#include <utility>

#include "lexfirst/alpha_state.hpp"
#include "lexfirst/punct_state.hpp"
#include "lexfirst/token_state.hpp"
#include "lexfirst/white_space_state.hpp"

namespace lexfirst {

// A member, not static: dispatching a pass is the job of the Dispatcher object that main creates.
// NOLINTNEXTLINE(readability-convert-member-functions-to-static)
void Dispatcher::dispatch(tokens::CharQueue& queue) const {
  auto whiteSpace = std::make_unique<WhiteSpaceState>();
  auto alpha = std::make_unique<AlphaState>();
  auto punct = std::make_unique<PunctState>();
  whiteSpace->setNext(std::move(alpha))->setNext(std::move(punct));

  // A client needs no more of a handler than its interface.
  ITokenState& head = *whiteSpace;
  head.handle(queue);
}  // The chain's owner goes out of scope here and takes the whole chain with it.

}  // namespace lexfirst
