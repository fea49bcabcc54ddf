#include <array>
#include <new>

#include "engine/routine/routine.h"

namespace engine::detail {
namespace {

constexpr std::size_t kGranule = 64;
constexpr std::size_t kSizeClasses = 64;  // frames up to 4 KiB are pooled

struct FreeFrame {
  FreeFrame* next;
};

// Frames are kept for the whole run; the pool holds at most the peak number of live routines.
std::array<FreeFrame*, kSizeClasses>& FreeLists() {
  static std::array<FreeFrame*, kSizeClasses> lists{};
  return lists;
}

std::size_t SizeClass(std::size_t size) { return (size + kGranule - 1) / kGranule; }

}  // namespace

void* AllocateRoutineFrame(std::size_t size) {
  const std::size_t sizeClass = SizeClass(size);
  if (sizeClass == 0 || sizeClass > kSizeClasses) return ::operator new(size);
  FreeFrame*& head = FreeLists()[sizeClass - 1];
  if (FreeFrame* frame = head) {
    head = frame->next;
    return frame;
  }
  return ::operator new(sizeClass* kGranule);
}

void FreeRoutineFrame(void* frame, std::size_t size) {
  const std::size_t sizeClass = SizeClass(size);
  if (sizeClass == 0 || sizeClass > kSizeClasses) {
    ::operator delete(frame);
    return;
  }
  FreeFrame*& head = FreeLists()[sizeClass - 1];
  head = ::new (frame) FreeFrame{head};
}

}  // namespace engine::detail
