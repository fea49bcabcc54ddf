#include "engine/render/window.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/render/gl.h"
#include "engine/render/gl_context.h"
#include "engine/render/screen.h"

namespace engine {
namespace {

bool glContextAlive = false;

#ifdef __EMSCRIPTEN__
// WebGL 2: OpenGL ES 3.0 in a canvas whose size the page's style sets, at the device's pixel ratio.
constexpr int kGlMinor = 0;
constexpr int kGlProfile = SDL_GL_CONTEXT_PROFILE_ES;
constexpr Uint32 kPlatformWindowFlags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
constexpr const char* kGlName = "WebGL 2";
#else
constexpr int kGlMinor = 3;
constexpr int kGlProfile = SDL_GL_CONTEXT_PROFILE_CORE;
// No high-DPI backing store: window coordinates (pointer events) and pixels stay the same.
constexpr Uint32 kPlatformWindowFlags = 0;
constexpr const char* kGlName = "OpenGL 3.3 core";
#endif

bool HasGlVersion() {
  GLint major = 0;
  GLint minor = 0;
  glGetIntegerv(GL_MAJOR_VERSION, &major);
  glGetIntegerv(GL_MINOR_VERSION, &minor);
  return major > 3 || (major == 3 && minor >= kGlMinor);
}

}  // namespace

bool GlContextAlive() { return glContextAlive; }
void SetGlContextAlive(bool alive) { glContextAlive = alive; }

std::unique_ptr<Window> Window::Open(const WindowSettings& settings) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    Log::Error("Window : Open : no display ({})", SDL_GetError());
    return nullptr;
  }
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, kGlMinor);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, kGlProfile);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  // The scene is drawn offscreen and copied to the window, so the window needs no depth.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  Uint32 flags = SDL_WINDOW_OPENGL | kPlatformWindowFlags;
  flags |= settings.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
  if (settings.resizable) flags |= SDL_WINDOW_RESIZABLE;
  SDL_Window* window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        settings.size.x, settings.size.y, flags);
  if (!window) {
    Log::Error("Window : Open : cannot create the window ({})", SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  SDL_GLContext context = SDL_GL_CreateContext(window);
  if (!context || !HasGlVersion()) {
    Log::Error("Window : Open : no {} context ({})", kGlName, SDL_GetError());
    if (context) SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
#ifndef __EMSCRIPTEN__
  SDL_GL_SetSwapInterval(0);  // the app paces frames itself; in a browser the page's animation frames do
#endif
  SetGlContextAlive(true);
  auto opened = std::unique_ptr<Window>(new Window(window, context));
  Screen::SetSize(opened->drawableSize());
  Log::Info("Window : Open : {}x{} pixels, {}", opened->drawableSize().x, opened->drawableSize().y,
            reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
  return opened;
}

Window::~Window() {
  // The flag drops before the context does, so GPU objects destroyed after the window skip their
  // GL calls.
  SetGlContextAlive(false);
  SDL_GL_DeleteContext(context_);
  SDL_DestroyWindow(window_);
  // The video subsystem stays up: closing the display unloads Mesa's driver, which would strand
  // the one-time allocations it keeps for the process.
}

void Window::PollEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    if (event.type == SDL_QUIT) closeRequested_ = true;
    if (event.type == SDL_WINDOWEVENT) HandleWindowEvent(event.window);
    for (const auto& [id, listener] : listeners_) listener(event);
  }
}

void Window::HandleWindowEvent(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED: Screen::SetSize(drawableSize()); break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_FOCUS_LOST: NotifyFocus(event.event == SDL_WINDOWEVENT_FOCUS_GAINED); break;
    case SDL_WINDOWEVENT_CLOSE: closeRequested_ = true; break;
    default: break;
  }
}

void Window::NotifyFocus(bool hasFocus) {
  if (hasFocus == hasFocus_) return;
  hasFocus_ = hasFocus;
  if (focusListener_) focusListener_(hasFocus);
}

void Window::SwapBuffers() { SDL_GL_SwapWindow(window_); }

glm::ivec2 Window::size() const {
  glm::ivec2 size;
  SDL_GetWindowSize(window_, &size.x, &size.y);
  return size;
}

glm::ivec2 Window::drawableSize() const {
  glm::ivec2 size;
  SDL_GL_GetDrawableSize(window_, &size.x, &size.y);
  // At least one pixel each way, so an empty drawable cannot lead to a zero size or a division by
  // zero in an aspect ratio.
  return glm::max(size, glm::ivec2(1));
}

glm::vec2 Window::pixelsPerPoint() const {
  return glm::vec2(drawableSize()) / glm::vec2(glm::max(size(), glm::ivec2(1)));
}

int Window::AddEventListener(EventListener listener) {
  listeners_.emplace_back(nextListenerId_, std::move(listener));
  // Ids count up from 1 and are not reused after a removal, so an old id cannot remove a newer
  // listener.
  return nextListenerId_++;
}

void Window::RemoveEventListener(int id) {
  // An unknown id removes nothing, and the remaining listeners keep their order.
  std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
}

}  // namespace engine
