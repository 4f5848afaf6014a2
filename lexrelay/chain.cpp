#include "lexrelay/chain.hpp"

#include <memory>
#include <utility>

#include "lexrelay/alpha_state.hpp"
#include "lexrelay/punct_state.hpp"
#include "lexrelay/white_space_state.hpp"

namespace lexrelay {

std::unique_ptr<TokenState> buildChain() {
  auto whiteSpace = std::make_unique<WhiteSpaceState>();
  auto alpha = std::make_unique<AlphaState>(std::move(whiteSpace));
  return std::make_unique<PunctState>(std::move(alpha));
}

}  // namespace lexrelay
