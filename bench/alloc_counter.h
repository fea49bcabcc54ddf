#pragma once

#include <cstdint>

namespace bench {

// Heap allocations made by this program so far (every operator new).
std::uint64_t AllocationCount();

// Counts the allocations made between construction and Count().
class AllocationScope {
 public:
  AllocationScope() : start_(AllocationCount()) {}
  std::uint64_t Count() const { return AllocationCount() - start_; }

 private:
  std::uint64_t start_;
};

}  // namespace bench
