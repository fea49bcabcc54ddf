#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace engine {

namespace detail {
// Every live engine object holds a slot; a slot's generation changes when its object dies,
// so handles taken earlier read as gone instead of dangling.
bool IsSlotLive(std::uint32_t slot, std::uint32_t generation);
}  // namespace detail

// Base of everything a handle can point at (scene objects and components).
class Object {
 public:
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  // Unique for the whole run; never reused.
  std::uint64_t instanceId() const { return (std::uint64_t{generation_} << 32) | slot_; }
  // A small number unique among the live objects and reused after one dies: an index for side
  // tables that services keep per object.
  std::uint32_t liveIndex() const { return slot_; }

 protected:
  Object();

 private:
  template <class T>
  friend class Ref;
  std::uint32_t slot_;
  std::uint32_t generation_;
};

// A weak handle: compares equal to nullptr once its object has been destroyed.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT(google-explicit-constructor)
  Ref(T* object)          // NOLINT(google-explicit-constructor)
      : object_(object),
        slot_(object ? static_cast<const Object*>(object)->slot_ : 0),
        generation_(object ? static_cast<const Object*>(object)->generation_ : 0) {}
  Ref(T& object) : Ref(&object) {}  // NOLINT(google-explicit-constructor)
  template <class U>
  requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}  // NOLINT

  T* Get() const { return object_ && detail::IsSlotLive(slot_, generation_) ? object_ : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  void Reset() { object_ = nullptr; }

  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
  friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }
  friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

 private:
  template <class>
  friend class Ref;
  T* object_ = nullptr;
  std::uint32_t slot_ = 0;
  std::uint32_t generation_ = 0;
};

}  // namespace engine
