#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

enum class Space { World, Self };

// Position, rotation and scale of a scene object relative to its parent.
// World values are cached and recomputed lazily after any change up the hierarchy.
class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(&owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& gameObject() const { return *owner_; }

  // Hierarchy
  Transform* parent() const { return parent_; }
  void SetParent(Transform* parent, bool worldPositionStays = true);
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int index) const { return children_.at(static_cast<std::size_t>(index)); }
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  bool IsChildOf(const Transform& ancestor) const;    // true for itself too
  Transform* Find(std::string_view childName) const;  // direct children only
  Transform& root();

  // Local pose
  glm::vec3 localPosition() const { return localPosition_; }
  glm::quat localRotation() const { return localRotation_; }
  glm::vec3 localScale() const { return localScale_; }
  glm::vec3 localEulerAngles() const;
  void SetLocalPosition(glm::vec3 position);
  void SetLocalRotation(glm::quat rotation);
  void SetLocalScale(glm::vec3 scale);
  void SetLocalEulerAngles(glm::vec3 degrees);

  // World pose
  glm::vec3 position() const;
  glm::quat rotation() const;
  glm::vec3 lossyScale() const;
  glm::vec3 eulerAngles() const;
  void SetPosition(glm::vec3 position);
  void SetRotation(glm::quat rotation);
  void SetEulerAngles(glm::vec3 degrees);
  void SetPositionAndRotation(glm::vec3 position, glm::quat rotation);

  glm::vec3 forward() const;
  glm::vec3 right() const;
  glm::vec3 up() const;
  void SetForward(glm::vec3 direction);

  const glm::mat4& localToWorldMatrix() const;
  glm::mat4 worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

  glm::vec3 TransformPoint(glm::vec3 localPoint) const;
  glm::vec3 InverseTransformPoint(glm::vec3 worldPoint) const;
  glm::vec3 TransformDirection(glm::vec3 localDirection) const;  // rotation only
  glm::vec3 InverseTransformDirection(glm::vec3 worldDirection) const;
  glm::vec3 TransformVector(glm::vec3 localVector) const;  // rotation and scale

  void Translate(glm::vec3 offset, Space relativeTo = Space::Self);
  void Rotate(glm::vec3 eulerDegrees, Space relativeTo = Space::Self);
  void LookAt(glm::vec3 worldTarget, glm::vec3 worldUp = glm::vec3(0, 1, 0));

  // Grows whenever the world pose of this transform changes (through itself or an ancestor).
  std::uint32_t worldVersion() const { return worldVersion_; }

 private:
  friend class GameObject;
  friend class Scene;
  void Attach(Transform* parent, int index);
  void Detach();
  void MarkWorldDirty();
  void RefreshWorld() const;

  GameObject* owner_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;

  glm::vec3 localPosition_{0};
  glm::quat localRotation_{1, 0, 0, 0};
  glm::vec3 localScale_{1};

  mutable bool worldDirty_ = true;
  mutable glm::vec3 worldPosition_{0};
  mutable glm::quat worldRotation_{1, 0, 0, 0};
  mutable glm::vec3 worldScale_{1};
  mutable glm::mat4 localToWorld_{1};
  mutable glm::mat4 worldToLocal_{1};  // the inverse of localToWorld_, made when first asked for
  mutable bool inverseDirty_ = true;
  std::uint32_t worldVersion_ = 0;
};

}  // namespace engine
