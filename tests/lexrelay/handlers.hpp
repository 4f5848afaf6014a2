#pragma once

#include "handler_list.hpp"
#include "lexrelay/alpha_state.hpp"
#include "lexrelay/punct_state.hpp"
#include "lexrelay/white_space_state.hpp"

namespace lexrelay_test {

// Every handler that buildChain puts into the chain, in the chain's order.
using Handlers =
    testsupport::HandlerList<lexrelay::PunctState, lexrelay::AlphaState, lexrelay::WhiteSpaceState>;

}  // namespace lexrelay_test
