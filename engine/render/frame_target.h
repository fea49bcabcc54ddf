#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <vector>

namespace engine {

// The offscreen framebuffer a frame is drawn into: RGBA8 colour and 24-bit depth with stencil,
// optionally multisampled (smooth edges), with a plain copy made for showing and reading.
class FrameTarget {
 public:
  FrameTarget() = default;
  FrameTarget(const FrameTarget&) = delete;
  FrameTarget& operator=(const FrameTarget&) = delete;
  ~FrameTarget();

  // Makes the buffers when the size or sample count changed (or none exist yet).
  void Ensure(glm::ivec2 size, int samples);
  glm::ivec2 size() const { return size_; }
  void Bind() const;
  // Copies the colour to the window's framebuffer, scaled to fit.
  void BlitToWindow(glm::ivec2 windowSize) const;
  // The colour as RGBA with the first row at the top.
  void ReadPixelsTopDown(std::vector<std::uint8_t>& out) const;

 private:
  struct Buffers {
    std::uint32_t framebuffer = 0;
    std::uint32_t color = 0;
    std::uint32_t depthStencil = 0;
  };
  static Buffers Make(glm::ivec2 size, int samples, bool withDepth);
  static void Release(Buffers& buffers);
  // The single-sample buffers holding the finished frame.
  std::uint32_t Resolved() const;

  glm::ivec2 size_{0};
  int samples_ = 0;
  Buffers draw_;
  Buffers resolve_;  // only when multisampled
};

}  // namespace engine
