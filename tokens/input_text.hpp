#pragma once

#include <string_view>

namespace tokens {

// The one line that both programs tokenize: a statement followed by two spaces.
inline constexpr std::string_view inputText = "str.push_back('a');  ";

}  // namespace tokens
