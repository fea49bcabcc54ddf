#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/frame_system.h"

namespace engine {

class Window;

// Dear ImGui developer panels drawn over the frame. Hidden until toggled (F1 in a window run).
// Add it after every other drawing system so the panels come out on top.
class ImGuiLayer : public FrameSystem {
 public:
  using Panel = std::function<void()>;

  // Needs the window's OpenGL context to be current.
  explicit ImGuiLayer(Window& window);
  ImGuiLayer(const ImGuiLayer&) = delete;
  ImGuiLayer& operator=(const ImGuiLayer&) = delete;
  ~ImGuiLayer() override;

  // A panel draws its ImGui widgets inside a window of its name, every frame the layer is shown
  // and the panel is ticked in the layer's list.
  void AddPanel(std::string name, Panel panel);
  bool visible() const { return visible_; }
  void SetVisible(bool visible) { visible_ = visible; }
  void Toggle() { visible_ = !visible_; }
  // The panels are shown and the pointer or keyboard is over or in one of them: the game should
  // not take that input.
  bool capturesPointer() const;
  bool capturesKeyboard() const;

  void OnRender() override;

 private:
  struct NamedPanel {
    std::string name;
    Panel draw;
    bool open = true;
  };

  void DrawPanelList();

  Window* window_;
  int listenerId_ = 0;
  std::vector<NamedPanel> panels_;
  bool visible_ = false;
};

}  // namespace engine
