#pragma once

#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/math/rect.h"
#include "engine/routine/routines.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

// The game's main camera: a fixed-angle, elevated view that follows the player smoothly, pans to
// an object or a point or focuses the house for a while, and swaps its follow offset on request.
// It publishes OffsetVector, the flattened viewing direction the joystick is turned by. All its
// smoothing runs on unscaled time.
class CameraThirdPerson : public engine::Component {
 public:
  engine::Camera* _uiCamera = nullptr;
  float PositionSmoothDamp = 0.15f;
  float RotationSmoothDamp = 0.3f;
  glm::vec3 offset{0, 14, -10};
  glm::vec3 eulerAngles{0};
  glm::vec3 targetOffset{0};
  glm::vec3 targetRotation{50, 0, 0};
  float targetRotationSpeed = 2;
  glm::vec3 positionVelocity{0};
  glm::vec3 offsetVelocity{0};
  float rotationVelocity = 0;
  glm::vec3 OffsetVector{0, 0, 1};
  float _cameraOffsetSmoothDamp = 0.5f;
  bool IsFocusActive = false;
  engine::Rect tempRect{0, 0, 1, 1};
  glm::vec3 zoomOffset{0, 30, -15};
  glm::vec3 objectOffset{0, 12, -12};
  glm::vec3 npcOffset{0, 10, -10};
  glm::vec3 focusOffset{0, 6, -6};
  glm::vec3 explosionOffset{0, 12, -12};
  std::vector<glm::vec3> explosionOffsets{{0, 14, -12}, {0, 18, -15}, {0, 22, -18}, {0, 26, -21}};
  glm::vec3 camTempPosition{0};
  float angle = 0;
  float boundValue = 40;

  engine::Camera* UICamera() const { return _uiCamera; }
  engine::Camera* MainCamera() const { return _mainCamera; }
  engine::Transform& CameraTransform() const { return *_cameraTransform; }
  engine::Transform* CameraTargetTransform() const { return Target(); }
  glm::vec3 cameraOffset() const { return _cameraOffset; }
  float cameraSmoothDamp() const { return _cameraSmoothDamp; }

  void Awake() override;
  void Update() override;

  void ResetParameters();
  void SetCameraTarget(engine::Transform* target, glm::vec3 offset, float smoothDamp);
  void SetCameraTarget(engine::Transform* target, float smoothDamp);
  void SetCameraTargetPosition(glm::vec3 point, glm::vec3 offset, float smoothDamp);
  void SetCameraOffset(glm::vec3 offset, float smoothDamp);
  void OverrideCameraOffset(glm::vec3 offset, float smoothDamp, bool overrideOffset);
  void SetSmoothDamp(float smoothDamp) { _cameraSmoothDamp = smoothDamp; }
  // The player follow; does nothing while a target is framed or a focus holds the camera.
  void FollowPositionWithOffset(glm::vec3 position);
  // Frames `target` at `offset` for `duration` seconds; IsFocusActive stays set afterwards until
  // the caller clears it.
  engine::Routine FocusCameraRoutine(engine::Transform* target, glm::vec3 offset, float duration);
  // The house focus offset of a house size (1-based); a size outside the list is logged and the
  // nearest entry used.
  glm::vec3 ExplosionOffsetFor(int houseSize) const;
  void FollowPosition(glm::vec3 position);
  void FollowPositionRotation(glm::vec3 position);
  void RotateArount(glm::vec3 position, float speed);
  static float GetAngleFromVector(glm::vec3 direction);
  bool CameraContainsPoint(glm::vec3 point) const;
  static glm::vec3 GetPointOnLine(glm::vec3 a, glm::vec3 b, float t) { return a + (b - a) * t; }
  static glm::vec3 GetPointBetween(glm::vec3 a, glm::vec3 b, float spacing);
  // A random point between a and b in `result`; true when it lies within boundValue of the origin
  // on the ground plane and on walkable ground.
  bool RandomBetweenPoints(glm::vec3 a, glm::vec3 b, glm::vec3& result) const;
  // Up to `amount` walkable points along the ground just outside the view, spread evenly.
  std::vector<glm::vec3> GetPointsOutsideCamera(glm::vec3 origin, int amount) const;

 private:
  void RelaxSmoothDamp();
  void MoveTowardsTarget(glm::vec3 targetPosition);
  void SmoothLookAt(glm::vec3 direction);

  engine::Camera* _mainCamera = nullptr;
  engine::Transform* _cameraTransform = nullptr;
  // Weak: a target destroyed with its level (the car, the house) lets the camera go.
  engine::Ref<engine::GameObject> _cameraTarget;
  engine::Transform* Target() const;
  glm::vec3 _cameraTargetPosition{0};
  glm::vec3 _cameraOffset{0};
  glm::vec3 _offset{0};
  float _cameraSmoothDamp = 0;
  glm::vec3 _baseOffset{0};
  glm::vec3 _basePosition{0};
  glm::quat _baseRotation{1, 0, 0, 0};
  float _basePositionSmoothDamp = 0;
  bool _overrideOffset = false;
};

// Keeps the camera's focus on (IsFocusActive) for as long as it lives. A sequence that holds the
// camera still keeps one in its routine, so the follow comes back however the sequence ends: at its
// last step, or stopped halfway when its object goes away at a mission change.
class CameraFocusHold {
 public:
  explicit CameraFocusHold(CameraThirdPerson* camera);
  ~CameraFocusHold();
  CameraFocusHold(const CameraFocusHold&) = delete;
  CameraFocusHold& operator=(const CameraFocusHold&) = delete;

 private:
  engine::Ref<CameraThirdPerson> camera_;
};
