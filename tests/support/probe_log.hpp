#pragma once

#include <cstddef>
#include <vector>

namespace testsupport {

// What the probe handlers of a test saw, each probe known by its id: which of them were called and
// with how many characters left in the queue, and which were destroyed, in order.
struct ProbeLog {
  std::vector<int> handled;
  std::vector<std::size_t> sizesSeen;
  std::vector<int> destroyed;
};

}  // namespace testsupport
