// Replaces the global allocation functions of a program with ones that fail, by throwing
// std::bad_alloc as when memory runs out, from the allocation numbered LEXCHAINS_FAIL_ALLOCATION
// on (the first is 1). Without that variable every allocation succeeds.

#include <cstddef>
#include <cstdlib>
#include <new>

namespace {

// Counts this allocation and tells whether it is one that must fail.
bool thisAllocationFails() {
  static const char* const setting = std::getenv("LEXCHAINS_FAIL_ALLOCATION");
  static const std::size_t firstFailing =
      setting == nullptr ? 0 : static_cast<std::size_t>(std::strtoull(setting, nullptr, 10));
  static std::size_t made = 0;
  ++made;
  return firstFailing != 0 && made >= firstFailing;
}

}  // namespace

// These are an allocator, so they hand out and take back raw memory, as only they may.
// NOLINTBEGIN(cppcoreguidelines-no-malloc,cppcoreguidelines-owning-memory)

void* operator new(std::size_t size) {
  if (thisAllocationFails()) {
    throw std::bad_alloc();
  }
  if (void* block = std::malloc(size == 0 ? 1 : size)) {
    return block;
  }
  throw std::bad_alloc();
}

void operator delete(void* block) noexcept { std::free(block); }

void operator delete(void* block, std::size_t /*size*/) noexcept { std::free(block); }

// NOLINTEND(cppcoreguidelines-no-malloc,cppcoreguidelines-owning-memory)
