#include "engine/render/imgui_layer.h"

#include <SDL.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include "engine/render/window.h"

namespace engine {

ImGuiLayer::ImGuiLayer(Window& window) : window_(&window) {
  IMGUI_CHECKVERSION();
  ImGui::CreateContext();
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;  // panels open where the code puts them; nothing is written to disk
  ImGui::StyleColorsDark();
  ImGui_ImplSDL2_InitForOpenGL(window.handle(), window.glContext());
  ImGui_ImplOpenGL3_Init("#version 330 core");
  listenerId_ = window.AddEventListener([this](const SDL_Event& event) {
    // Toggling comes before forwarding, so the F1 press that shows the layer also reaches ImGui
    // and the one that hides it does not. Key repeats are skipped, or holding F1 would flicker.
    if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F1 && !event.key.repeat) Toggle();
    if (visible_) ImGui_ImplSDL2_ProcessEvent(&event);
  });
}

ImGuiLayer::~ImGuiLayer() {
  // The listener goes first because it captures this and calls into the SDL2 backend shut down
  // below.
  window_->RemoveEventListener(listenerId_);
  ImGui_ImplOpenGL3_Shutdown();
  ImGui_ImplSDL2_Shutdown();
  ImGui::DestroyContext();
}

bool ImGuiLayer::capturesPointer() const { return visible_ && ImGui::GetIO().WantCaptureMouse; }
bool ImGuiLayer::capturesKeyboard() const { return visible_ && ImGui::GetIO().WantCaptureKeyboard; }

void ImGuiLayer::AddPanel(std::string name, Panel panel) { panels_.push_back({std::move(name), std::move(panel)}); }

void ImGuiLayer::DrawPanelList() {
  ImGui::SetNextWindowPos(ImVec2(8, 8), ImGuiCond_FirstUseEver);
  ImGui::Begin("Developer (F1)", nullptr, ImGuiWindowFlags_AlwaysAutoResize);
  ImGui::Text("%.1f ms  %.0f fps", 1000.0f / ImGui::GetIO().Framerate, ImGui::GetIO().Framerate);
  for (NamedPanel& panel : panels_) ImGui::Checkbox(panel.name.c_str(), &panel.open);
  ImGui::End();
}

void ImGuiLayer::OnRender() {
  if (!visible_) return;
  ImGui_ImplOpenGL3_NewFrame();
  ImGui_ImplSDL2_NewFrame();
  ImGui::NewFrame();
  DrawPanelList();
  float nextTop = 110;  // first shown below the list, then one under another
  for (NamedPanel& panel : panels_) {
    ImGui::SetNextWindowPos(ImVec2(8, nextTop), ImGuiCond_FirstUseEver);
    // Advanced even for closed panels, so each keeps its slot: 110, 150, 190.
    nextTop += 40;
    if (!panel.open) continue;
    if (ImGui::Begin(panel.name.c_str(), &panel.open)) panel.draw();
    // ImGui requires End after every Begin, even one that returned false.
    ImGui::End();
  }
  ImGui::Render();
  ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

}  // namespace engine
