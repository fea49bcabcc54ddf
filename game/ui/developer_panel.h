#pragma once

namespace engine {
class ImGuiLayer;
}

// The "Game" panel of the developer overlay (F1): the mission and its progress, the money and the
// resource counters, what the pools hold and the frame times.
void AddDeveloperPanel(engine::ImGuiLayer& panels);
