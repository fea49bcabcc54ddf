#pragma once

#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/render/gl.h"
#include "ui_fixture.h"

namespace engine::testing {

// A hidden SDL window with an OpenGL 3.3 core context, shared by the tests of a suite, and an
// offscreen framebuffer with depth the size of the viewport. Tests skip when no context can be
// made (no display).
class GlUiTest : public UiTest {
 protected:
  static void SetUpTestSuite();
  static void TearDownTestSuite();
  void SetUp() override;
  void TearDown() override;

  // Binds a fresh framebuffer of the viewport size, cleared to the colour, depth cleared to `depth`.
  void BeginFrame(glm::vec4 clearColor = {0, 0, 0, 1}, float depth = 1);
  // Rows top first, RGBA.
  std::vector<std::uint8_t> ReadPixels() const;
  // Pixels whose red channel is above half.
  int CountLit(const std::vector<std::uint8_t>& rgba) const;
  void WritePng(const std::filesystem::path& path, const std::vector<std::uint8_t>& rgba) const;

  int width() const { return static_cast<int>(camera.viewportSize.x); }
  int height() const { return static_cast<int>(camera.viewportSize.y); }

 private:
  static void WarmUpDriver();
  static SDL_Window* window_;
  static SDL_GLContext context_;
  GLuint framebuffer_ = 0;
  GLuint colour_ = 0;
  GLuint depth_ = 0;
};

}  // namespace engine::testing
