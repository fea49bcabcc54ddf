#include "game/characters/camera_third_person.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/math/interpolation.h"
#include "engine/math/plane.h"
#include "engine/math/ray.h"
#include "engine/math/rotation.h"
#include "engine/math/smooth_damp.h"
#include "engine/nav/nav_mesh.h"
#include "engine/render/camera.h"

namespace {

// The exact zero vector stands for "not set" in _cameraTargetPosition and camTempPosition, so a
// point at the world origin reads as no point.
bool IsZero(glm::vec3 v) { return v.x == 0 && v.y == 0 && v.z == 0; }

// Lets the timed focus's target go when the focus ends, also when its routine is stopped halfway.
struct FocusTargetRelease {
  engine::Ref<CameraThirdPerson> camera;
  ~FocusTargetRelease() {
    if (CameraThirdPerson* held = camera.Get()) held->SetCameraTarget(nullptr, 0.1f);
  }
};

}  // namespace

void CameraThirdPerson::Awake() {
  _mainCamera = gameObject().GetComponent<engine::Camera>();
  _cameraTransform = &transform();
  _basePosition = transform().position();
  _baseRotation = transform().rotation();
  _baseOffset = offset;
  _cameraOffset = offset;
  _offset = offset;
  // Snapshot for RelaxSmoothDamp; later changes to PositionSmoothDamp do not move the value it
  // relaxes to.
  _basePositionSmoothDamp = PositionSmoothDamp;
}

engine::Transform* CameraThirdPerson::Target() const {
  engine::GameObject* target = _cameraTarget.Get();
  return target ? &target->transform() : nullptr;
}

void CameraThirdPerson::RelaxSmoothDamp() {
  _cameraSmoothDamp =
      engine::MoveTowards(_cameraSmoothDamp, _basePositionSmoothDamp, engine::Time::unscaledDeltaTime());
}

void CameraThirdPerson::MoveTowardsTarget(glm::vec3 targetPosition) {
  const float dt = engine::Time::unscaledDeltaTime();
  RelaxSmoothDamp();
  transform().SetRotation(
      engine::Slerp(transform().rotation(), engine::Euler(targetRotation), dt * targetRotationSpeed));
  transform().SetPosition(
      engine::SmoothDamp(transform().position(), targetPosition, positionVelocity, _cameraSmoothDamp, INFINITY, dt));
}

void CameraThirdPerson::Update() {
  // A target object wins over a fixed point; with neither, the position is left to the follow
  // methods.
  if (Target()) {
    MoveTowardsTarget(Target()->position() + targetOffset);
  } else if (!IsZero(_cameraTargetPosition)) {
    MoveTowardsTarget(_cameraTargetPosition + targetOffset);
  }
  const glm::vec3 euler = transform().localEulerAngles();
  OffsetVector = engine::Euler(0, euler.y, euler.z) * glm::vec3(0, 0, 1);
}

void CameraThirdPerson::ResetParameters() {
  _cameraTarget = nullptr;
  _cameraTargetPosition = glm::vec3(0);
  // Jumps straight to the starting pose, without smoothing.
  transform().SetPositionAndRotation(_basePosition, _baseRotation);
  offset = _baseOffset;
}

void CameraThirdPerson::SetCameraTarget(engine::Transform* target, glm::vec3 newTargetOffset, float smoothDamp) {
  _cameraTarget = target ? &target->gameObject() : nullptr;
  _cameraTargetPosition = glm::vec3(0);
  _cameraSmoothDamp = smoothDamp;
  targetOffset = newTargetOffset;
  // Of the moves in this class, FollowPositionRotation is the one that reads PositionSmoothDamp;
  // the others use _cameraSmoothDamp.
  if (!target) PositionSmoothDamp = 0.1f;
}

// The smoothDamp argument counts only with a target. Passing null releases the camera and starts
// from 0.5, so the way back to the followed position begins gently; targetOffset is kept.
void CameraThirdPerson::SetCameraTarget(engine::Transform* target, float smoothDamp) {
  _cameraTarget = target ? &target->gameObject() : nullptr;
  _cameraTargetPosition = glm::vec3(0);
  if (!target) {
    _cameraSmoothDamp = 0.5f;
    PositionSmoothDamp = 0.5f;
  } else {
    _cameraSmoothDamp = smoothDamp;
  }
}

void CameraThirdPerson::SetCameraTargetPosition(glm::vec3 point, glm::vec3 newTargetOffset, float smoothDamp) {
  _cameraTarget = nullptr;
  _cameraTargetPosition = point;
  targetOffset = newTargetOffset;
  // A zero point releases the camera, just as a null target does.
  if (IsZero(point)) {
    _cameraSmoothDamp = 0.5f;
    PositionSmoothDamp = 0.5f;
  } else {
    _cameraSmoothDamp = smoothDamp;
  }
}

void CameraThirdPerson::SetCameraOffset(glm::vec3 newOffset, float smoothDamp) {
  // This offset reaches the view only while _overrideOffset is set; otherwise
  // FollowPositionWithOffset heads for the public offset.
  _offset = newOffset;
  _cameraSmoothDamp = smoothDamp;
}

void CameraThirdPerson::OverrideCameraOffset(glm::vec3 newOffset, float smoothDamp, bool overrideOffset) {
  SetCameraOffset(newOffset, smoothDamp);
  _overrideOffset = overrideOffset;
}

void CameraThirdPerson::FollowPositionWithOffset(glm::vec3 position) {
  if (Target() || !IsZero(_cameraTargetPosition) || IsFocusActive) return;
  const float dt = engine::Time::unscaledDeltaTime();
  RelaxSmoothDamp();
  _cameraOffset = engine::SmoothDamp(_cameraOffset, _overrideOffset ? _offset : offset, offsetVelocity,
                                     _cameraOffsetSmoothDamp, INFINITY, dt);
  transform().SetPosition(engine::SmoothDamp(transform().position(), position + _cameraOffset, positionVelocity,
                                             _cameraSmoothDamp, INFINITY, dt));
}

engine::Routine CameraThirdPerson::FocusCameraRoutine(engine::Transform* target, glm::vec3 focusOffsetValue,
                                                      float duration) {
  while (Target()) co_await engine::WaitFrame();
  IsFocusActive = true;
  SetCameraTarget(target, focusOffsetValue, 0.5f);
  const FocusTargetRelease release{this};
  co_await engine::WaitSeconds(duration);
}

CameraFocusHold::CameraFocusHold(CameraThirdPerson* camera) : camera_(camera) {
  if (camera) camera->IsFocusActive = true;
}

CameraFocusHold::~CameraFocusHold() {
  if (CameraThirdPerson* camera = camera_.Get()) camera->IsFocusActive = false;
}

glm::vec3 CameraThirdPerson::ExplosionOffsetFor(int houseSize) const {
  if (explosionOffsets.empty()) return explosionOffset;
  const int last = static_cast<int>(explosionOffsets.size());
  if (houseSize < 1 || houseSize > last) {
    // The empty check above guarantees last is at least 1, as clamp needs. With four entries, size
    // 6 uses the fourth and size 0 the first.
    const int used = std::clamp(houseSize, 1, last);
    engine::Log::Warning("CameraThirdPerson : ExplosionOffsetFor : house size {} is outside 1..{}, using {}", houseSize,
                         last, used);
    houseSize = used;
  }
  return explosionOffsets[static_cast<std::size_t>(houseSize - 1)];
}

void CameraThirdPerson::FollowPosition(glm::vec3 position) {
  if (Target()) return;
  RelaxSmoothDamp();
  transform().SetPosition(engine::SmoothDamp(transform().position(), position + offset, positionVelocity,
                                             _cameraSmoothDamp, INFINITY, engine::Time::unscaledDeltaTime()));
}

void CameraThirdPerson::SmoothLookAt(glm::vec3 direction) {
  const glm::quat wanted = engine::LookRotation(direction);
  const glm::quat current = transform().rotation();
  const float degrees = engine::Angle(current, wanted);
  // Already aligned; going on would divide by zero below.
  if (degrees <= 0) return;
  // Damps the remaining angle toward zero, then turns the result into a Slerp fraction: 40 degrees
  // damped to 30 gives 1 - 30/40 = 0.25, a turn of 10 degrees.
  const float damped =
      engine::SmoothDamp(degrees, 0.0f, rotationVelocity, RotationSmoothDamp, INFINITY, engine::Time::deltaTime());
  transform().SetRotation(engine::Slerp(current, wanted, 1 - damped / degrees));
}

void CameraThirdPerson::FollowPositionRotation(glm::vec3 position) {
  if (Target()) return;
  transform().SetPosition(engine::SmoothDamp(transform().position(), position + offset, positionVelocity,
                                             PositionSmoothDamp, INFINITY, engine::Time::deltaTime()));
  const glm::vec3 look = position - transform().position() + eulerAngles;
  if (glm::dot(look, look) > 0) SmoothLookAt(glm::normalize(look));
}

void CameraThirdPerson::RotateArount(glm::vec3 position, float speed) {
  const glm::vec3 here = transform().position();
  if (IsZero(camTempPosition)) {
    camTempPosition = {here.x, 0, here.z};
    angle = GetAngleFromVector(camTempPosition - glm::vec3(position.x, 0, position.z));
  }
  angle += engine::Time::deltaTime() * speed;
  const float radius = glm::length(_baseOffset);
  const float radians = glm::radians(angle);
  const glm::vec3 goal = position + radius * glm::vec3(std::sin(radians), 0, std::cos(radians));
  transform().SetPosition(
      engine::SmoothDamp(here, {goal.x, here.y, goal.z}, positionVelocity, 0.05f, INFINITY, engine::Time::deltaTime()));
  const glm::vec3 look = position - transform().position();
  if (glm::dot(look, look) > 0) SmoothLookAt(glm::normalize(look));
}

// Zero degrees points along +z and 90 along +x, matching the sin/cos pair in RotateArount.
// Negative results wrap into 0..360, so (-1, 0, 0) gives 270 rather than -90.
float CameraThirdPerson::GetAngleFromVector(glm::vec3 direction) {
  const float degrees = glm::degrees(std::atan2(direction.x, direction.z));
  return degrees < 0 ? degrees + 360 : degrees;
}

bool CameraThirdPerson::CameraContainsPoint(glm::vec3 point) const {
  if (!_mainCamera) return false;
  const glm::vec3 viewport = _mainCamera->WorldToViewportPoint(point);
  // The depth test is needed because a point behind the camera can still project inside the
  // rectangle.
  return viewport.z > 0 && viewport.x >= tempRect.x && viewport.x <= tempRect.xMax() && viewport.y >= tempRect.y &&
         viewport.y <= tempRect.yMax();
}

glm::vec3 CameraThirdPerson::GetPointBetween(glm::vec3 a, glm::vec3 b, float spacing) {
  const glm::vec3 d = b - a;
  // Steps spacing units from a toward b and may pass b when they are closer than that; coinciding
  // points give a, as there is no direction to normalize.
  return glm::dot(d, d) > 0 ? a + glm::normalize(d) * spacing : a;
}

bool CameraThirdPerson::RandomBetweenPoints(glm::vec3 a, glm::vec3 b, glm::vec3& result) const {
  result = a + (b - a) * engine::Random::value();
  // The result is already written at this point, so callers must check the return value before
  // using it. The limits themselves count as outside.
  if (result.x <= -boundValue || result.x >= boundValue || result.z <= -boundValue || result.z >= boundValue) {
    return false;
  }
  engine::NavMeshHit hit;
  return engine::NavMesh::SamplePosition(result, hit, 1.0f);
}

std::vector<glm::vec3> CameraThirdPerson::GetPointsOutsideCamera(glm::vec3 origin, int amount) const {
  (void)origin;
  std::vector<glm::vec3> points;
  if (!_mainCamera || amount <= 0) return points;
  // Viewport corners pushed a quarter of the view beyond each edge; the fifth repeats the first to
  // close the loop.
  const glm::vec2 corners[] = {{-0.25f, -0.25f}, {-0.25f, 1.25f}, {1.25f, 1.25f}, {1.25f, -0.25f}, {-0.25f, -0.25f}};
  const engine::Plane ground(glm::vec3(0, 1, 0), glm::vec3(0));
  std::array<glm::vec3, 5> loop{};
  for (std::size_t i = 0; i < loop.size(); ++i) {
    const engine::Ray ray = _mainCamera->ViewportPointToRay({corners[i].x, corners[i].y, 1});
    float enter = 0;
    ground.Raycast(ray, enter);
    loop[i] = ray.GetPoint(enter);
  }
  float perimeter = 0;
  for (std::size_t i = 0; i + 1 < loop.size(); ++i) perimeter += glm::length(loop[i + 1] - loop[i]);
  const float spacing = perimeter / static_cast<float>(amount);
  // A zero step would keep the walk below from ever advancing.
  if (spacing <= 0) return points;
  for (std::size_t i = 0; i + 1 < loop.size(); ++i) {
    const glm::vec3 edge = loop[i + 1] - loop[i];
    const float length = glm::length(edge);
    for (float d = 0; d <= length; d += spacing) {
      const glm::vec3 point = loop[i] + (length > 0 ? edge / length * d : glm::vec3(0));
      engine::NavMeshHit hit;
      // The sampled spot itself is stored, not the nav mesh hit, so it can lie up to 1 unit off
      // walkable ground.
      if (engine::NavMesh::SamplePosition(point, hit, 1.0f)) points.push_back(point);
      // Each edge restarts at its corner, so more spots than amount can come up: four edges of 20
      // with a step of 10 offer 12 for an amount of 8. This keeps the limit.
      if (static_cast<int>(points.size()) >= amount) return points;
    }
  }
  return points;
}
