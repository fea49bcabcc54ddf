/*
 * Pulses the panel through the shared pop helper and puts the scale back to 1 on disable, since a
 * pulse may be cut off halfway.
 */
#include "game/ui/ui_info_panel.h"

#include "engine/core/transform.h"
#include "game/ui/pop_pulse.h"

namespace UISystem {

void UIInfoPanel::PopAnimation() { PopPulseOnce(transform(), sequence); }

void UIInfoPanel::OnDisable() { transform().SetLocalScale(glm::vec3(1)); }

}  // namespace UISystem
