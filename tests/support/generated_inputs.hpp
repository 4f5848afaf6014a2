#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace testsupport {

// Inputs for property checks, the same on every run: one text that holds every byte value, then
// many short texts that mix program-like characters with bytes drawn from all 256 values.
std::vector<std::string> generatedInputs();

// Checks what a tokenizer wrote for an input: the output is nothing but report lines, every token
// is non-empty and of its handler's class (punctuation one character at a time), and the tokens put
// back together give the input less its bytes in no class.
::testing::AssertionResult reportsRebuildInput(std::string_view input, std::string_view output);

}  // namespace testsupport
