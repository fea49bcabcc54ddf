#include "engine/render/texture.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/render/gl.h"
#include "engine/render/gl_context.h"
#include "engine/render/image_file.h"

namespace engine {
namespace {

// Row y lands at size.y - 1 - y, so with three rows the first becomes the last. The input must
// hold at least size.x * size.y * bytesPerPixel bytes, which the callers check beforehand.
std::vector<std::uint8_t> FlipRows(glm::ivec2 size, int bytesPerPixel, std::span<const std::uint8_t> pixels) {
  std::vector<std::uint8_t> flipped(pixels.size());
  const std::size_t row = static_cast<std::size_t>(size.x) * static_cast<std::size_t>(bytesPerPixel);
  for (int y = 0; y < size.y; ++y) {
    std::copy_n(pixels.begin() + static_cast<std::ptrdiff_t>(y * row), row,
                flipped.begin() + static_cast<std::ptrdiff_t>((size.y - 1 - y) * row));
  }
  return flipped;
}

// The next smaller mipmap level: each texel the mean of a 2x2 block (an odd last row or column
// repeats itself).
glm::ivec2 HalveLevel(glm::ivec2 size, int channels, std::span<const std::uint8_t> from,
                      std::vector<std::uint8_t>& to) {
  const glm::ivec2 half = glm::max(size / 2, glm::ivec2(1));
  to.resize(static_cast<std::size_t>(half.x) * half.y * channels);
  const auto at = [&](int x, int y, int c) {
    return from[(static_cast<std::size_t>(std::min(y, size.y - 1)) * size.x + std::min(x, size.x - 1)) * channels + c];
  };
  for (int y = 0; y < half.y; ++y) {
    for (int x = 0; x < half.x; ++x) {
      for (int c = 0; c < channels; ++c) {
        const int sum =
            at(2 * x, 2 * y, c) + at(2 * x + 1, 2 * y, c) + at(2 * x, 2 * y + 1, c) + at(2 * x + 1, 2 * y + 1, c);
        to[(static_cast<std::size_t>(y) * half.x + x) * channels + c] = static_cast<std::uint8_t>((sum + 2) / 4);
      }
    }
  }
  return half;
}

}  // namespace

Texture::Texture(glm::ivec2 size, std::span<const std::uint8_t> rgbaBottomUp) : size_(glm::max(size, glm::ivec2(1))) {
  SetPixels(rgbaBottomUp);
}

Texture::Texture(glm::ivec2 size, TextureFormat format, std::vector<std::uint8_t> pixelsBottomUp, bool mipmaps)
    : size_(glm::max(size, glm::ivec2(1))), format_(format), mipmaps_(mipmaps) {
  const std::size_t needed = static_cast<std::size_t>(size_.x) * size_.y * bytesPerPixel();
  pixels_ = std::move(pixelsBottomUp);
  // Missing bytes become 255 and surplus ones are cut, so an upload never reads past the end.
  pixels_.resize(needed, 255);
}

Texture::~Texture() { ReleaseGpu(); }

std::shared_ptr<Texture> Texture::Load(const std::filesystem::path& file) {
  std::string problem;
  std::optional<PixelImage> image = ReadImage(file, problem);
  if (!image) {
    Log::Error("Texture : Load : cannot read {} ({}), using white", file.string(), problem);
    return White();
  }
  return FromRgbaTopDown(image->size, image->rgba);
}

std::shared_ptr<Texture> Texture::FromRgbaTopDown(glm::ivec2 size, std::span<const std::uint8_t> rgba) {
  // The sign test comes first because a negative side would turn into a huge size_t. A 2x2 image
  // needs 16 bytes; anything beyond that is cut off below.
  if (size.x <= 0 || size.y <= 0 || rgba.size() < static_cast<std::size_t>(size.x) * size.y * 4) {
    Log::Error("Texture : FromRgba : {}x{} needs more than {} bytes, using white", size.x, size.y, rgba.size());
    return White();
  }
  return std::make_shared<Texture>(size, FlipRows(size, 4, rgba.first(static_cast<std::size_t>(size.x) * size.y * 4)));
}

std::shared_ptr<Texture> Texture::FromAlphaTopDown(glm::ivec2 size, std::span<const std::uint8_t> alpha) {
  if (size.x <= 0 || size.y <= 0 || alpha.size() < static_cast<std::size_t>(size.x) * size.y) {
    Log::Error("Texture : FromAlpha : {}x{} needs more than {} bytes, using white", size.x, size.y, alpha.size());
    return White();
  }
  return std::make_shared<Texture>(size, TextureFormat::Alpha8,
                                   FlipRows(size, 1, alpha.first(static_cast<std::size_t>(size.x) * size.y)));
}

// Each call makes a new texture, so changing one fallback does not affect another.
std::shared_ptr<Texture> Texture::White() {
  const std::uint8_t white[4] = {255, 255, 255, 255};
  return std::make_shared<Texture>(glm::ivec2(1), white);
}

std::shared_ptr<Texture> Texture::SoftCircle() {
  constexpr int kSize = 64;
  std::vector<std::uint8_t> pixels(kSize * kSize * 4);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      const glm::vec2 p = (glm::vec2(x, y) + 0.5f) / static_cast<float>(kSize) * 2.0f - 1.0f;
      // Fully opaque up to 0.4 of the radius, then fading to nothing at the rim: at 0.7 edge is
      // 0.3 and alpha 128. Corners lie beyond 1 and clamp to 0.
      const float edge = glm::clamp(1.0f - glm::length(p), 0.0f, 1.0f);
      const auto alpha = static_cast<std::uint8_t>(std::lround(glm::smoothstep(0.0f, 0.6f, edge) * 255));
      std::uint8_t* pixel = &pixels[(y * kSize + x) * 4];
      pixel[0] = pixel[1] = pixel[2] = 255;
      pixel[3] = alpha;
    }
  }
  return std::make_shared<Texture>(glm::ivec2(kSize), pixels);
}

void Texture::SetPixels(std::span<const std::uint8_t> pixelsBottomUp) {
  const std::size_t needed = static_cast<std::size_t>(size_.x) * size_.y * bytesPerPixel();
  pixels_.assign(needed, 255);
  std::copy_n(pixelsBottomUp.begin(), std::min(needed, pixelsBottomUp.size()), pixels_.begin());
  pixelsDirty_ = true;
}

void Texture::SetFilter(TextureFilter filter) {
  filter_ = filter;
  settingsDirty_ = true;
}

void Texture::SetWrap(TextureWrap wrap) {
  wrap_ = wrap;
  settingsDirty_ = true;
}

void Texture::ReleaseGpu() {
  if (!handle_ || !GlContextAlive()) return;
  glDeleteTextures(1, &handle_);
  handle_ = 0;
}

void Texture::Bind(int unit) const {
  glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
  if (!handle_) glGenTextures(1, &handle_);
  glBindTexture(GL_TEXTURE_2D, handle_);
  if (pixelsDirty_) UploadPixels();
  if (settingsDirty_) ApplySettings();
}

void Texture::UploadPixels() const {
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  const bool alpha = format_ == TextureFormat::Alpha8;
  const GLint internalFormat = alpha ? GL_R8 : GL_RGBA8;
  const GLenum pixelFormat = alpha ? GL_RED : GL_RGBA;
  glTexImage2D(GL_TEXTURE_2D, 0, internalFormat, size_.x, size_.y, 0, pixelFormat, GL_UNSIGNED_BYTE, pixels_.data());
  // Mipmaps made here rather than by glGenerateMipmap: a software renderer compiles a shader for that.
  levels_ = 1;
  if (mipmaps_) {
    std::vector<std::uint8_t> level;
    std::vector<std::uint8_t> next;
    std::span<const std::uint8_t> from = pixels_;
    for (glm::ivec2 size = size_; size.x > 1 || size.y > 1; ++levels_) {
      size = HalveLevel(size, bytesPerPixel(), from, next);
      glTexImage2D(GL_TEXTURE_2D, levels_, internalFormat, size.x, size.y, 0, pixelFormat, GL_UNSIGNED_BYTE,
                   next.data());
      level.swap(next);
      from = level;
    }
  }
  std::vector<std::uint8_t>().swap(pixels_);
  pixelsDirty_ = false;
  settingsDirty_ = true;
}

void Texture::ApplySettings() const {
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, levels_ - 1);
  const bool linear = filter_ == TextureFilter::Linear;
  const GLint minify = !linear ? GL_NEAREST : mipmaps_ ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minify);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, linear ? GL_LINEAR : GL_NEAREST);
  const GLint wrap = wrap_ == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  settingsDirty_ = false;
}

}  // namespace engine
