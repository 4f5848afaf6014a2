#pragma once

#include <gtest/gtest.h>

#include <string>

namespace testsupport {

// Names each case of a table after its `name` field, so a failure says which row broke.
template <typename Case>
std::string caseName(const testing::TestParamInfo<Case>& row) {
  return row.param.name;
}

}  // namespace testsupport
