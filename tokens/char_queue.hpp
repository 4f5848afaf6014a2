#pragma once

#include <deque>

namespace tokens {

// The request that a chain passes along: the characters still to be tokenized, front first.
using CharQueue = std::deque<char>;

}  // namespace tokens
