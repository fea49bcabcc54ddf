#pragma once

#include <glm/glm.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

struct SDL_Window;
struct SDL_WindowEvent;
union SDL_Event;

namespace engine {

struct WindowSettings {
  std::string title;          // the application names its window
  glm::ivec2 size{540, 960};  // portrait, phone-like
  bool resizable = true;
  bool hidden = false;  // a context without a visible window (tests, benchmarks)
};

// The SDL window with its OpenGL 3.3 core context (WebGL 2 in a browser). Poll it once per frame before stepping the
// engine: it handles quitting, resizing and focus itself and passes every event on to the
// listeners (input, developer panels).
class Window {
 public:
  using EventListener = std::function<void(const SDL_Event&)>;
  using FocusListener = std::function<void(bool hasFocus)>;

  // Logs why and returns none when no display or no suitable OpenGL is available.
  static std::unique_ptr<Window> Open(const WindowSettings& settings = {});
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  ~Window();

  void PollEvents();
  void SwapBuffers();

  bool closeRequested() const { return closeRequested_; }
  void RequestClose() { closeRequested_ = true; }
  bool hasFocus() const { return hasFocus_; }
  glm::ivec2 size() const;           // in screen coordinates
  glm::ivec2 drawableSize() const;   // in pixels
  glm::vec2 pixelsPerPoint() const;  // drawable size over size: 1 but on high-DPI screens

  // Listeners are called in the order they were added; the returned id removes one.
  int AddEventListener(EventListener listener);
  void RemoveEventListener(int id);
  void SetFocusListener(FocusListener listener) { focusListener_ = std::move(listener); }
  // Focus reported from elsewhere than SDL's window events (a browser page's visibility); the
  // listener hears each change once.
  void NotifyFocus(bool hasFocus);

  SDL_Window* handle() const { return window_; }
  void* glContext() const { return context_; }  // an SDL_GLContext

 private:
  Window(SDL_Window* window, void* context) : window_(window), context_(context) {}
  void HandleWindowEvent(const SDL_WindowEvent& event);

  SDL_Window* window_;
  void* context_;
  std::vector<std::pair<int, EventListener>> listeners_;
  int nextListenerId_ = 1;
  FocusListener focusListener_;
  bool closeRequested_ = false;
  bool hasFocus_ = true;
};

}  // namespace engine
