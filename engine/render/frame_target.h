#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <vector>

namespace engine {

// The offscreen framebuffer a frame is drawn into: RGBA8 colour and 24-bit depth with stencil.
class FrameTarget {
 public:
  FrameTarget() = default;
  FrameTarget(const FrameTarget&) = delete;
  FrameTarget& operator=(const FrameTarget&) = delete;
  ~FrameTarget();

  // Makes the buffers when the size changed (or none exist yet).
  void EnsureSize(glm::ivec2 size);
  glm::ivec2 size() const { return size_; }
  void Bind() const;
  // Copies the colour to the window's framebuffer, scaled to fit.
  void BlitToWindow(glm::ivec2 windowSize) const;
  // The colour as RGBA with the first row at the top.
  void ReadPixelsTopDown(std::vector<std::uint8_t>& out) const;

 private:
  void Release();

  glm::ivec2 size_{0};
  std::uint32_t framebuffer_ = 0;
  std::uint32_t color_ = 0;
  std::uint32_t depthStencil_ = 0;
};

}  // namespace engine
