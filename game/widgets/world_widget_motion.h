#pragma once

#include "engine/tween/tween.h"

namespace engine {
class Transform;
}

namespace UISystem {

// Turns a world widget to the game camera by copying the camera's forward (no look-at).
void FaceCamera(engine::Transform& widget);
// Moves only the world height of a widget; x and z stay free for a follow to set.
engine::Tween MoveWorldY(engine::Transform& widget, float endY, float duration);

}  // namespace UISystem
