#pragma once

#include <deque>

namespace lexrelay {

// The request every handler of a chain shares: the characters still to be tokenized, front first.
using CharQueue = std::deque<char>;

}  // namespace lexrelay
