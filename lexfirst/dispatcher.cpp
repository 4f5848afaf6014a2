#include "lexfirst/dispatcher.hpp"

#include <memory>
#include <utility>

#include "lexfirst/alpha_state.hpp"
#include "lexfirst/punct_state.hpp"
#include "lexfirst/token_state.hpp"
#include "lexfirst/white_space_state.hpp"

namespace lexfirst {

// The chain's client is an object that the report makes once and asks for every pass. It needs
// no state for that, since each pass builds its own chain, so clang-tidy would make this static.
// NOLINTNEXTLINE(readability-convert-member-functions-to-static)
void Dispatcher::dispatch(tokens::CharQueue& queue) const {
  auto whiteSpace = std::make_unique<WhiteSpaceState>();
  auto alpha = std::make_unique<AlphaState>();
  auto punct = std::make_unique<PunctState>();
  whiteSpace->setNext(std::move(alpha))->setNext(std::move(punct));

  // A client calls the chain through its interface: the handlers' own handle is not public.
  ITokenState& head = *whiteSpace;
  head.handle(queue);
}

}  // namespace lexfirst
