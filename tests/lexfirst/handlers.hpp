#pragma once

#include "handler_list.hpp"
#include "lexfirst/alpha_state.hpp"
#include "lexfirst/punct_state.hpp"
#include "lexfirst/white_space_state.hpp"

namespace lexfirst_test {

// Every handler that the Dispatcher puts into a chain.
using Handlers =
    testsupport::HandlerList<lexfirst::WhiteSpaceState, lexfirst::AlphaState, lexfirst::PunctState>;

}  // namespace lexfirst_test
