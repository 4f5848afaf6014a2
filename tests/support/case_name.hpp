#pragma once

#include <gtest/gtest.h>

#include <concepts>
#include <ostream>
#include <string>

namespace testsupport {

// A row of a table of cases, which says what it is in its `name` field.
template <typename Case>
concept NamedCase = requires(const Case& row) {
  { row.name } -> std::convertible_to<std::string>;
};

// Names each case of a table after its `name` field, so a failure says which row broke.
template <NamedCase Case>
std::string caseName(const testing::TestParamInfo<Case>& row) {
  return row.param.name;
}

// Prints a row by its name where a failure shows the parameter, instead of its every byte.
// GoogleTest finds it for a row of this namespace; a test file whose rows are its own brings it
// in with `using testsupport::PrintTo;`.
template <NamedCase Case>
void PrintTo(const Case& row, std::ostream* out) {
  *out << row.name;
}

}  // namespace testsupport
