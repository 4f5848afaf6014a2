#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <vector>

namespace testsupport {

// Counts, while it lives, the heap blocks of the given sizes that are made and freed: given the
// sizes of a chain's handlers, how many handlers a program's report builds and destroys, and
// when. The test program's own operator new and delete (heap_blocks.cpp) tell it of every block;
// a block made before it began is not counted when freed. One at a time.
class HeapBlocks {
public:
  explicit HeapBlocks(std::span<const std::size_t> sizes);
  ~HeapBlocks();

  HeapBlocks(const HeapBlocks&) = delete;
  HeapBlocks& operator=(const HeapBlocks&) = delete;
  HeapBlocks(HeapBlocks&&) = delete;
  HeapBlocks& operator=(HeapBlocks&&) = delete;

  [[nodiscard]] std::size_t made() const { return madeCount; }
  [[nodiscard]] std::size_t freed() const { return freedCount; }

  // Called by operator new and delete only.
  void onMade(void* block, std::size_t size) noexcept;
  void onFreed(void* block) noexcept;

private:
  // More live blocks than this go uncounted when freed, which a test then sees as a leak.
  static constexpr std::size_t liveAtMost = 256;

  std::vector<std::size_t> blockSizes;
  std::size_t madeCount = 0;
  std::size_t freedCount = 0;
  std::array<void*, liveAtMost> live{};  // the counted blocks not freed yet
  std::size_t liveCount = 0;
};

}  // namespace testsupport
