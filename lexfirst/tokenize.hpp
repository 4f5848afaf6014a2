#pragma once

#include <cstddef>
#include <string_view>

#include "lexfirst/dispatcher.hpp"

namespace lexfirst {

// Queues the text and dispatches passes until the queue is empty; each pass writes at most one
// report line. A byte that no handler takes (a control byte other than white space, a byte of 128
// or above) is dropped without a report, so the loop ends for every text.
// Returns the number of passes.
std::size_t tokenize(const Dispatcher& dispatcher, std::string_view text);

}  // namespace lexfirst
