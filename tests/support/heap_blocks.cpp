// Replaces the test program's global allocation functions with ones that tell the HeapBlocks
// counting at the moment of every block they make and free.

#include "heap_blocks.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <new>
#include <span>

namespace testsupport {

namespace {
// The one that counts now, if any: the allocation functions have no other way to reach it.
// NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables)
HeapBlocks* counting = nullptr;
}  // namespace

// The sizes are copied before counting starts, so their own block is never counted.
HeapBlocks::HeapBlocks(std::span<const std::size_t> sizes)
    : blockSizes(sizes.begin(), sizes.end()) {
  counting = this;
}

HeapBlocks::~HeapBlocks() { counting = nullptr; }

void HeapBlocks::onMade(void* block, std::size_t size) noexcept {
  if (std::find(blockSizes.begin(), blockSizes.end(), size) == blockSizes.end()) {
    return;
  }
  ++madeCount;
  if (liveCount < live.size()) {
    const std::span<void*> slots(live);
    slots[liveCount] = block;
    ++liveCount;
  }
}

void HeapBlocks::onFreed(void* block) noexcept {
  const std::span<void*> counted = std::span<void*>(live).first(liveCount);
  for (void*& entry : counted) {
    if (entry == block) {
      entry = counted.back();
      --liveCount;
      ++freedCount;
      return;
    }
  }
}

}  // namespace testsupport

// These are an allocator, so they hand out and take back raw memory, as only they may.
// NOLINTBEGIN(cppcoreguidelines-no-malloc,cppcoreguidelines-owning-memory)

void* operator new(std::size_t size) {
  void* const block = std::malloc(size == 0 ? 1 : size);
  if (block == nullptr) {
    throw std::bad_alloc();
  }
  if (testsupport::HeapBlocks* const counter = testsupport::counting) {
    counter->onMade(block, size);
  }
  return block;
}

void operator delete(void* block) noexcept {
  testsupport::HeapBlocks* const counter = testsupport::counting;
  if (block != nullptr && counter != nullptr) {
    counter->onFreed(block);
  }
  std::free(block);
}

void operator delete(void* block, std::size_t /*size*/) noexcept { operator delete(block); }

// NOLINTEND(cppcoreguidelines-no-malloc,cppcoreguidelines-owning-memory)
