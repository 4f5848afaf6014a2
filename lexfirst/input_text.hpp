#pragma once

#include <string_view>

namespace lexfirst {

// The one line the program tokenizes: a statement followed by two spaces.
inline constexpr std::string_view inputText = "str.push_back('a');  ";

}  // namespace lexfirst
