/*
 * Reads and changes the screen size through the current engine; without one, size() gives
 * kDefaultSize and SetSize does nothing.
 */
#include "engine/render/screen.h"

#include "engine/core/engine.h"

namespace engine {

glm::ivec2 Screen::size() {
  const Engine* engine = Engine::CurrentOrNull();
  return engine ? engine->screenSize() : kDefaultSize;
}

void Screen::SetSize(glm::ivec2 pixels) {
  if (Engine* engine = Engine::CurrentOrNull()) engine->SetScreenSize(pixels);
}

}  // namespace engine
