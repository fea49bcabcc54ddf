/*
 * Keeps a tree of local poses and derives world poses from it on demand. Setters store a local
 * value, converting a world value into the parent's space first, then call MarkWorldDirty, which
 * flags the whole subtree. World getters go through RefreshWorld, which pulls the parent's world
 * values before combining them with the local ones, so a change only sets flags until someone
 * reads. Attach and Detach edit both sides of a parent link and leave the flagging and the notice
 * to the owner to their callers.
 */
#include "engine/core/transform.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/math/rotation.h"

namespace engine {
namespace {

// Gives 0 on an axis whose divisor is 0, so a flattened axis brings no inf or NaN into a pose: (6,
// 5, 1) by (2, 0, 4) gives (3, 0, 0.25).
glm::vec3 SafeDivide(glm::vec3 a, glm::vec3 b) {
  auto divide = [](float x, float y) { return y == 0 ? 0.0f : x / y; };
  return {divide(a.x, b.x), divide(a.y, b.y), divide(a.z, b.z)};
}

}  // namespace

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  // IsChildOf counts the transform itself, so this also refuses a transform as its own parent. A
  // loop would leave the walks up parent_ and the recursion in MarkWorldDirty without an end.
  if (parent && parent->IsChildOf(*this)) {
    Log::Warning("Transform : SetParent : '{}' cannot go under '{}', its own descendant", owner_->name(),
                 parent->gameObject().name());
    return;
  }
  // Read while the old parent is still linked: if the cache is stale, a later read would rebuild
  // it from the new parent.
  const glm::vec3 worldPosition = position();
  const glm::quat worldRotation = rotation();
  const glm::vec3 worldScale = lossyScale();
  Detach();
  Attach(parent, parent ? parent->childCount() : 0);
  if (worldPositionStays) {
    // Solves for the local values that give the old world pose under the new parent: world scale 2
    // under a parent of scale 4 becomes local 0.5.
    localPosition_ = parent ? parent->InverseTransformPoint(worldPosition) : worldPosition;
    localRotation_ = parent ? glm::normalize(glm::inverse(parent->rotation()) * worldRotation) : worldRotation;
    localScale_ = parent ? SafeDivide(worldScale, parent->lossyScale()) : worldScale;
  }
  // Needed in both cases: kept local values mean another world pose under the new parent, and
  // recomputed ones must replace the cached matrix here and below.
  MarkWorldDirty();
  owner_->OnParentChanged();
}

void Transform::Attach(Transform* parent, int index) {
  parent_ = parent;
  if (parent) {
    // Callers detach first, so the count no longer includes this transform and an index past the
    // end means last.
    index = std::clamp(index, 0, parent->childCount());
    parent->children_.insert(parent->children_.begin() + index, this);
  }
}

// Leaves the world cache alone, so a caller that changes the parent must call MarkWorldDirty
// itself. Relies on this transform being in its parent's list, since erasing at end() is
// undefined.
void Transform::Detach() {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  siblings.erase(std::find(siblings.begin(), siblings.end(), this));
  parent_ = nullptr;
}

int Transform::GetSiblingIndex() const {
  if (!parent_) return 0;
  const auto& siblings = parent_->children_;
  return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

// The index counts places after this transform is taken out: moving A in [A, B, C] to 1 gives [B,
// A, C]. Sibling order has no effect on the world pose, so nothing is marked dirty.
void Transform::SetSiblingIndex(int index) {
  if (!parent_) return;
  Transform* parent = parent_;
  Detach();
  Attach(parent, index);
  owner_->OnParentChanged();  // a new place among its siblings: the order things draw in
}

void Transform::SetAsLastSibling() {
  // One past the last place once Detach has run, and Attach clamps it: with 3 children, 3 becomes
  // 2.
  if (parent_) SetSiblingIndex(parent_->childCount());
}

bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* t = this; t; t = t->parent_) {
    if (t == &ancestor) return true;
  }
  return false;
}

Transform* Transform::Find(std::string_view childName) const {
  for (Transform* child : children_) {
    if (child->gameObject().name() == childName) return child;
  }
  return nullptr;
}

Transform& Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return *t;
}

glm::vec3 Transform::localEulerAngles() const { return ToEuler(localRotation_); }

void Transform::SetLocalPosition(glm::vec3 position) {
  localPosition_ = position;
  MarkWorldDirty();
}

void Transform::SetLocalRotation(glm::quat rotation) {
  // Products of quaternions drift from unit length; normalizing here keeps repeated turns from
  // creeping into the scale of the matrix.
  localRotation_ = glm::normalize(rotation);
  MarkWorldDirty();
}

void Transform::SetLocalScale(glm::vec3 scale) {
  localScale_ = scale;
  MarkWorldDirty();
}

void Transform::SetLocalEulerAngles(glm::vec3 degrees) { SetLocalRotation(Euler(degrees)); }

glm::vec3 Transform::position() const {
  RefreshWorld();
  return worldPosition_;
}

glm::quat Transform::rotation() const {
  RefreshWorld();
  return worldRotation_;
}

glm::vec3 Transform::lossyScale() const {
  RefreshWorld();
  return worldScale_;
}

glm::vec3 Transform::eulerAngles() const { return ToEuler(rotation()); }

void Transform::SetPosition(glm::vec3 position) {
  SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(glm::quat rotation) {
  SetLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * rotation : rotation);
}

void Transform::SetEulerAngles(glm::vec3 degrees) { SetRotation(Euler(degrees)); }

// Converts like SetPosition and SetRotation, but walks the subtree and raises the version once
// instead of twice.
void Transform::SetPositionAndRotation(glm::vec3 position, glm::quat rotation) {
  localPosition_ = parent_ ? parent_->InverseTransformPoint(position) : position;
  localRotation_ = glm::normalize(parent_ ? glm::inverse(parent_->rotation()) * rotation : rotation);
  MarkWorldDirty();
}

glm::vec3 Transform::forward() const { return rotation() * kForward; }
glm::vec3 Transform::right() const { return rotation() * kRight; }
glm::vec3 Transform::up() const { return rotation() * kUp; }

void Transform::SetForward(glm::vec3 direction) { SetRotation(LookRotation(direction)); }

const glm::mat4& Transform::localToWorldMatrix() const {
  RefreshWorld();
  return localToWorld_;
}

glm::vec3 Transform::TransformPoint(glm::vec3 localPoint) const {
  return glm::vec3(localToWorldMatrix() * glm::vec4(localPoint, 1));
}

glm::vec3 Transform::InverseTransformPoint(glm::vec3 worldPoint) const {
  RefreshWorld();
  // The matrix has an inverse only when no axis is flattened. worldScale_ is the product of the
  // scales up the chain, so a zero at one level shows here.
  if (worldScale_.x != 0 && worldScale_.y != 0 && worldScale_.z != 0) {
    // Bodies write their poses into children of objects that stay put: the inverse is kept.
    if (inverseDirty_) {
      worldToLocal_ = glm::inverse(localToWorld_);
      inverseDirty_ = false;
    }
    return glm::vec3(worldToLocal_ * glm::vec4(worldPoint, 1));
  }
  // Level by level rather than through the inverse matrix: a zero scale up the chain (an element
  // popping in from nothing) then gives 0 on that axis instead of NaN.
  const glm::vec3 inParent = parent_ ? parent_->InverseTransformPoint(worldPoint) : worldPoint;
  // Undoes RefreshWorld's local matrix in reverse order: translation, then rotation, then scale.
  return SafeDivide(glm::inverse(localRotation_) * (inParent - localPosition_), localScale_);
}

glm::vec3 Transform::TransformDirection(glm::vec3 localDirection) const { return rotation() * localDirection; }

glm::vec3 Transform::InverseTransformDirection(glm::vec3 worldDirection) const {
  return glm::inverse(rotation()) * worldDirection;
}

glm::vec3 Transform::TransformVector(glm::vec3 localVector) const {
  return glm::vec3(localToWorldMatrix() * glm::vec4(localVector, 0));
}

void Transform::Translate(glm::vec3 offset, Space relativeTo) {
  // TransformDirection leaves scale out, so an offset of length 2 moves 2 world units in either
  // space.
  SetPosition(position() + (relativeTo == Space::Self ? TransformDirection(offset) : offset));
}

void Transform::Rotate(glm::vec3 eulerDegrees, Space relativeTo) {
  const glm::quat turn = Euler(eulerDegrees);
  if (relativeTo == Space::Self) {
    // Multiplying on the right turns about the object's own axes; on the left, as below, about the
    // world's.
    SetLocalRotation(localRotation_ * turn);
  } else {
    SetRotation(turn * rotation());
  }
}

void Transform::LookAt(glm::vec3 worldTarget, glm::vec3 worldUp) {
  SetRotation(LookRotation(worldTarget - position(), worldUp));
}

// Does not stop at children that are already dirty, because their worldVersion_ must grow with
// every change above them too.
void Transform::MarkWorldDirty() {
  ++worldVersion_;
  worldDirty_ = true;
  for (Transform* child : children_) child->MarkWorldDirty();
}

void Transform::RefreshWorld() const {
  if (!worldDirty_) return;
  // A point is scaled first, then rotated, then moved: with scale 2 and position (5, 0, 0), local
  // (1, 0, 0) lands on (7, 0, 0) when unrotated.
  const glm::mat4 local = glm::translate(glm::mat4(1), localPosition_) * glm::mat4_cast(localRotation_) *
                          glm::scale(glm::mat4(1), localScale_);
  if (parent_) {
    // Refreshes the parent first, so a chain of dirty ancestors is rebuilt from the root down; the
    // parent reads below then find it up to date.
    localToWorld_ = parent_->localToWorldMatrix() * local;
    worldPosition_ = glm::vec3(localToWorld_[3]);
    worldRotation_ = glm::normalize(parent_->rotation() * localRotation_);
    // A product per axis cannot express the shear a rotated child gets under an unevenly scaled
    // parent; localToWorld_ does carry it.
    worldScale_ = parent_->lossyScale() * localScale_;
  } else {
    localToWorld_ = local;
    worldPosition_ = localPosition_;
    worldRotation_ = localRotation_;
    worldScale_ = localScale_;
  }
  worldDirty_ = false;
  inverseDirty_ = true;
}

}  // namespace engine
