#include "app/demo/figure_walker.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/joystick.h"
#include "engine/math/rotation.h"

namespace blastyard::demo {

void FigureWalker::Update() {
  if (!joystick_) return;
  const glm::vec2 stick = joystick_->Direction();
  if (stick == glm::vec2(0)) return;
  const glm::vec3 heading(stick.x, 0, stick.y);
  engine::Transform& t = transform();
  glm::vec3 position = t.position() + heading * (kSpeed * engine::Time::deltaTime());
  position.x = std::clamp(position.x, -kHalfWidth, kHalfWidth);
  position.z = std::clamp(position.z, kNearEdge, kFarEdge);
  t.SetPosition(position);
  t.SetRotation(engine::RotateTowards(t.rotation(), engine::LookRotation(heading),
                                      kTurnSpeed * engine::Time::deltaTime()));
}

}  // namespace blastyard::demo
