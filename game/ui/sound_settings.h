#pragma once

namespace engine {
class Engine;
}

// Puts the saved sound and music switches and volumes on the mixer's effects and music buses.
// Called at start and by every change on the settings screen.
void ApplySoundSettings(engine::Engine& engine);
