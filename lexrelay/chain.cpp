/*
 * Nests the constructors so that each handler owns the next; WhiteSpaceState, given no successor,
 * ends the chain.
 */
#include "lexrelay/chain.hpp"

#include <memory>

#include "lexrelay/alpha_state.hpp"
#include "lexrelay/punct_state.hpp"
#include "lexrelay/white_space_state.hpp"

namespace lexrelay {

std::unique_ptr<TokenState> buildChain() {
  return std::make_unique<PunctState>(
      std::make_unique<AlphaState>(std::make_unique<WhiteSpaceState>()));
}

}  // namespace lexrelay
