/*
 * Draws go to one set of buffers, and Resolved() turns them into a framebuffer that can be shown
 * or read: a single-sample copy when multisampling, the draw buffers themselves otherwise. Call
 * Ensure() before the other operations, with the GL context current. Showing and reading both end
 * by binding the draw target again, so drawing can continue afterwards.
 */
#include "engine/render/frame_target.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/render/gl.h"
#include "engine/render/gl_context.h"

namespace engine {

FrameTarget::~FrameTarget() {
  // GL calls need a context, and the objects do not outlast the one that held them.
  if (!GlContextAlive()) return;
  Release(draw_);
  Release(resolve_);
}

FrameTarget::Buffers FrameTarget::Make(glm::ivec2 size, int samples, bool withDepth) {
  Buffers buffers;
  glGenFramebuffers(1, &buffers.framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, buffers.framebuffer);
  glGenRenderbuffers(1, &buffers.color);
  glBindRenderbuffer(GL_RENDERBUFFER, buffers.color);
  // Zero samples means ordinary storage, so one call serves both kinds of buffer.
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, size.x, size.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, buffers.color);
  if (withDepth) {
    glGenRenderbuffers(1, &buffers.depthStencil);
    glBindRenderbuffer(GL_RENDERBUFFER, buffers.depthStencil);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH24_STENCIL8, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, buffers.depthStencil);
  }
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    Log::Error("Renderer : FrameTarget : framebuffer {}x{} ({} samples) is incomplete", size.x, size.y, samples);
  }
  return buffers;
}

void FrameTarget::Release(Buffers& buffers) {
  if (buffers.framebuffer) glDeleteFramebuffers(1, &buffers.framebuffer);
  if (buffers.color) glDeleteRenderbuffers(1, &buffers.color);
  if (buffers.depthStencil) glDeleteRenderbuffers(1, &buffers.depthStencil);
  // Zeroed names mark the buffers as absent, which Ensure() and Resolved() test for, and make a
  // second Release do nothing.
  buffers = {};
}

void FrameTarget::Ensure(glm::ivec2 size, int samples) {
  // A zero-sized attachment would leave the framebuffer incomplete.
  size = glm::max(size, glm::ivec2(1));
  GLint maxSamples = 0;
  glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
  // Clamped before the comparison: asking for 8 where the limit is 4 stores 4, and the next
  // request for 8 matches instead of rebuilding every time.
  samples = samples > 1 ? std::min(samples, static_cast<int>(maxSamples)) : 0;
  if (draw_.framebuffer && size == size_ && samples == samples_) return;
  Release(draw_);
  Release(resolve_);
  size_ = size;
  samples_ = samples;
  draw_ = Make(size, samples, true);
  // No depth here, because only colour is ever copied across.
  if (samples > 0) resolve_ = Make(size, 0, false);
}

void FrameTarget::Bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, draw_.framebuffer);
  glViewport(0, 0, size_.x, size_.y);
}

std::uint32_t FrameTarget::Resolved() const {
  if (!resolve_.framebuffer) return draw_.framebuffer;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, draw_.framebuffer);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolve_.framebuffer);
  // A multisample resolve needs equal source and target rectangles, so scaling is left to the
  // second blit in BlitToWindow().
  glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  return resolve_.framebuffer;
}

void FrameTarget::BlitToWindow(glm::ivec2 windowSize) const {
  // Resolved() may change both framebuffer bindings, so it runs before they are set here.
  const std::uint32_t finished = Resolved();
  glBindFramebuffer(GL_READ_FRAMEBUFFER, finished);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glViewport(0, 0, windowSize.x, windowSize.y);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, windowSize.x, windowSize.y, GL_COLOR_BUFFER_BIT, GL_LINEAR);
  Bind();
}

void FrameTarget::ReadPixelsTopDown(std::vector<std::uint8_t>& out) const {
  const std::size_t row = static_cast<std::size_t>(size_.x) * 4;
  std::vector<std::uint8_t> bottomUp(row * static_cast<std::size_t>(size_.y));
  glBindFramebuffer(GL_READ_FRAMEBUFFER, Resolved());
  // Rows arrive without padding, matching the size computed for row.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, size_.x, size_.y, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
  out.resize(bottomUp.size());
  for (int y = 0; y < size_.y; ++y) {
    // GL delivers the bottom row first: with height 3, rows 0, 1, 2 land at 2, 1, 0.
    std::copy_n(bottomUp.begin() + static_cast<std::ptrdiff_t>(y * row), row,
                out.begin() + static_cast<std::ptrdiff_t>((size_.y - 1 - y) * row));
  }
  Bind();
}

}  // namespace engine
