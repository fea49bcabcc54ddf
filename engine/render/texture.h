#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace engine {

enum class TextureFilter { Linear, Point };
enum class TextureWrap { Clamp, Repeat };
enum class TextureFormat { Rgba8, Alpha8 };

// Pixels of a picture, shared by the 3D renderer and the UI: RGBA8 (or one alpha byte per pixel,
// for font atlases), rows bottom-up (the first row is the bottom of the image, as OpenGL reads
// them), so texture coordinates grow to the right and upwards. The pixels stay in memory until
// the GPU copy is made, when the texture is first bound, so textures can be made and measured
// without an OpenGL context; once uploaded, the driver's copy is the only one.
class Texture {
 public:
  Texture(glm::ivec2 size, std::span<const std::uint8_t> rgbaBottomUp);
  Texture(glm::ivec2 size, TextureFormat format, std::vector<std::uint8_t> pixelsBottomUp, bool mipmaps = true);
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;
  ~Texture();

  // From a PNG file; a missing or broken file logs an error and gives a white 1x1 texture.
  static std::shared_ptr<Texture> Load(const std::filesystem::path& file);
  // From raw RGBA bytes whose first row is the top of the image (as image files store them).
  static std::shared_ptr<Texture> FromRgbaTopDown(glm::ivec2 size, std::span<const std::uint8_t> rgba);
  // From one alpha byte per pixel, first row at the top (glyph atlases).
  static std::shared_ptr<Texture> FromAlphaTopDown(glm::ivec2 size, std::span<const std::uint8_t> alpha);
  static std::shared_ptr<Texture> White();
  // A soft round spot fading to transparent at the edge (particles).
  static std::shared_ptr<Texture> SoftCircle();

  glm::ivec2 size() const { return size_; }
  int width() const { return size_.x; }
  int height() const { return size_.y; }
  TextureFormat format() const { return format_; }
  int bytesPerPixel() const { return format_ == TextureFormat::Alpha8 ? 1 : 4; }
  // Empty once uploaded.
  const std::vector<std::uint8_t>& pixels() const { return pixels_; }
  void SetPixels(std::span<const std::uint8_t> pixelsBottomUp);

  // A texture coordinate where the texture is opaque white, if it has one: plain-colour UI
  // elements then join the batches of this texture.
  const std::optional<glm::vec2>& whiteTexel() const { return whiteTexel_; }
  void SetWhiteTexel(glm::vec2 uv) { whiteTexel_ = uv; }

  TextureFilter filter() const { return filter_; }
  void SetFilter(TextureFilter filter);
  TextureWrap wrap() const { return wrap_; }
  void SetWrap(TextureWrap wrap);

  // Binds to the given texture unit, uploading first when the pixels or settings changed.
  void Bind(int unit) const;

 private:
  void ReleaseGpu();
  void UploadPixels() const;
  void ApplySettings() const;

  glm::ivec2 size_;
  TextureFormat format_ = TextureFormat::Rgba8;
  mutable std::vector<std::uint8_t> pixels_;
  TextureFilter filter_ = TextureFilter::Linear;
  TextureWrap wrap_ = TextureWrap::Clamp;
  bool mipmaps_ = true;
  std::optional<glm::vec2> whiteTexel_;
  mutable bool pixelsDirty_ = true;
  mutable bool settingsDirty_ = true;
  mutable int levels_ = 1;
  mutable std::uint32_t handle_ = 0;
};

}  // namespace engine
