// Replaces the test program's global allocation functions with ones that tell the HeapBlocks
// counting at the moment of every block they make and free.

#include "heap_blocks.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <new>

namespace testsupport {

namespace {
HeapBlocks* counting = nullptr;
}  // namespace

HeapBlocks::HeapBlocks(std::size_t size) : blockSize(size) { counting = this; }

HeapBlocks::~HeapBlocks() { counting = nullptr; }

void HeapBlocks::onMade(void* block, std::size_t size) {
  if (size != blockSize) {
    return;
  }
  ++madeCount;
  if (liveCount < live.size()) {
    live.at(liveCount++) = block;
  }
}

void HeapBlocks::onFreed(void* block) {
  const auto end = live.begin() + static_cast<std::ptrdiff_t>(liveCount);
  const auto found = std::find(live.begin(), end, block);
  if (found != end) {
    *found = *(end - 1);
    --liveCount;
    ++freedCount;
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
  if (testsupport::counting != nullptr) {
    testsupport::counting->onMade(block, size);
  }
  return block;
}

void operator delete(void* block) noexcept {
  if (block != nullptr && testsupport::counting != nullptr) {
    testsupport::counting->onFreed(block);
  }
  std::free(block);
}

void operator delete(void* block, std::size_t /*size*/) noexcept { operator delete(block); }

// NOLINTEND(cppcoreguidelines-no-malloc,cppcoreguidelines-owning-memory)
