/*
 * Replaces the global new and delete to count allocations, in a counter of its own for each
 * thread, which needs no lock.
 */
#include "allocations.h"

#include <algorithm>
#include <cstdlib>
#include <new>

namespace {

thread_local std::size_t count = 0;

}  // namespace

std::size_t rimshot::AllocationCount() { return count; }

void* operator new(std::size_t size, std::align_val_t alignment) {
  ++count;
  void* memory = nullptr;
  // posix_memalign refuses an alignment below a pointer's size, so a smaller one is raised to it.
  if (posix_memalign(&memory, std::max(static_cast<std::size_t>(alignment), sizeof memory), size) != 0)
    throw std::bad_alloc();
  return memory;
}

void* operator new(std::size_t size) {
  // Forwards without counting, as the aligned form already does.
  return operator new (size, std::align_val_t{alignof(std::max_align_t)});
}

void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
