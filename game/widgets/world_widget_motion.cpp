#include "game/widgets/world_widget_motion.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/tween/tweens.h"

namespace UISystem {

void FaceCamera(engine::Transform& widget) {
  if (const engine::Camera* camera = engine::Camera::main()) widget.SetForward(camera->transform().forward());
}

engine::Tween MoveWorldY(engine::Transform& widget, float endY, float duration) {
  engine::Transform* target = &widget;
  return engine::Tweens::To<float>(
      widget.gameObject(), [target] { return target->position().y; },
      [target](float y) {
        glm::vec3 position = target->position();
        position.y = y;
        target->SetPosition(position);
      },
      endY, duration);
}

}  // namespace UISystem
