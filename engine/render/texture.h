#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <vector>

namespace engine {

enum class TextureFilter { Linear, Point };
enum class TextureWrap { Clamp, Repeat };

// RGBA8 pixels, rows bottom-up (the first row is the bottom of the image, as OpenGL reads them).
// The GPU copy is made when the texture is first bound.
class Texture {
 public:
  Texture(glm::ivec2 size, std::span<const std::uint8_t> rgbaBottomUp);
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;
  ~Texture();

  // From a PNG file; a missing or broken file logs an error and gives a white 1x1 texture.
  static std::shared_ptr<Texture> Load(const std::filesystem::path& file);
  // From raw RGBA bytes whose first row is the top of the image (as image files store them).
  static std::shared_ptr<Texture> FromRgbaTopDown(glm::ivec2 size, std::span<const std::uint8_t> rgba);
  static std::shared_ptr<Texture> White();
  // A soft round spot fading to transparent at the edge (particles).
  static std::shared_ptr<Texture> SoftCircle();

  glm::ivec2 size() const { return size_; }
  int width() const { return size_.x; }
  int height() const { return size_.y; }
  const std::vector<std::uint8_t>& pixels() const { return pixels_; }
  void SetPixels(std::span<const std::uint8_t> rgbaBottomUp);

  TextureFilter filter() const { return filter_; }
  void SetFilter(TextureFilter filter);
  TextureWrap wrap() const { return wrap_; }
  void SetWrap(TextureWrap wrap);

  // Binds to the given texture unit, uploading first when the pixels or settings changed.
  void Bind(int unit);

 private:
  void ReleaseGpu();

  glm::ivec2 size_;
  std::vector<std::uint8_t> pixels_;
  TextureFilter filter_ = TextureFilter::Linear;
  TextureWrap wrap_ = TextureWrap::Clamp;
  bool gpuDirty_ = true;
  std::uint32_t handle_ = 0;
};

}  // namespace engine
