#include "engine/tween/tween.h"
#include "engine/tween/tween_manager.h"

namespace engine {

Sequence& Sequence::Append(const Tween& tween) {
  if (auto* record = detail::Resolve(id_)) TweenManager::Of(id_)->Insert(id_, tween.id(), record->duration);
  return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
  // lastAddedAt is where the previous item starts, while Append uses the current end. After a 0.5
  // s tween appended at 0, Join places at 0 and Append at 0.5.
  if (auto* record = detail::Resolve(id_)) TweenManager::Of(id_)->Insert(id_, tween.id(), record->lastAddedAt);
  return *this;
}

Sequence& Sequence::Insert(float at, const Tween& tween) {
  if (detail::Resolve(id_)) TweenManager::Of(id_)->Insert(id_, tween.id(), at);
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  if (detail::Resolve(id_)) TweenManager::Of(id_)->AppendInterval(id_, seconds);
  return *this;
}

Sequence& Sequence::AppendCallbackImpl(TweenCallback callback) {
  if (auto* record = detail::Resolve(id_))
    TweenManager::Of(id_)->InsertCallback(id_, std::move(callback), record->duration);
  return *this;
}

Sequence& Sequence::InsertCallbackImpl(float at, TweenCallback callback) {
  if (detail::Resolve(id_)) TweenManager::Of(id_)->InsertCallback(id_, std::move(callback), at);
  return *this;
}

float Sequence::duration() const {
  const auto* record = detail::Resolve(id_);
  return record ? record->duration : 0.0f;
}

}  // namespace engine
