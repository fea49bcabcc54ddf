#include "game/ui/ui_world_panel.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "game/widgets/world_widget_motion.h"

namespace UISystem {

void UIWorldPanel::EnableInfoContainer(bool enable) {
  if (infoContainerPanel) infoContainerPanel->gameObject().SetActive(enable);
}

void UIWorldPanel::Initialize() {}

void UIWorldPanel::LateUpdate() {
  if (mainPanel && engine::Time::frameCount() % 5 == 0) FaceCamera(*mainPanel);
}

}  // namespace UISystem
