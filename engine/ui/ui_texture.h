#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

enum class TextureFormat { Alpha8, Rgba8 };

// Pixels for the UI, kept in memory and uploaded to OpenGL the first time they are drawn, so
// fonts and atlases can be made (and measured) without a GL context. Rows are stored top first.
// Destroy it while the GL context that drew it is still current.
class UiTexture {
 public:
  UiTexture(int width, int height, TextureFormat format, std::vector<std::uint8_t> pixels, bool mipmaps);
  UiTexture(const UiTexture&) = delete;
  UiTexture& operator=(const UiTexture&) = delete;
  ~UiTexture();

  int width() const { return width_; }
  int height() const { return height_; }
  TextureFormat format() const { return format_; }
  const std::vector<std::uint8_t>& pixels() const { return pixels_; }

  // The GL name, uploading the pixels on first use. Needs a current GL context.
  unsigned glTexture() const;

  // A texture coordinate where the texture is opaque white, if it has one: plain-colour
  // elements then join the batches of this texture.
  const std::optional<glm::vec2>& whiteTexel() const { return whiteTexel_; }
  void SetWhiteTexel(glm::vec2 uv) { whiteTexel_ = uv; }

 private:
  int width_;
  int height_;
  TextureFormat format_;
  std::vector<std::uint8_t> pixels_;
  bool mipmaps_;
  std::optional<glm::vec2> whiteTexel_;
  mutable unsigned glTexture_ = 0;
};

// A region of a texture. uvBottomLeft and uvTopRight are the texture coordinates of the region's
// corners (v grows downwards, as rows are stored top first). Borders (left, bottom, right, top)
// in pixels mark the part that a sliced image keeps unstretched.
struct UiSprite {
  const UiTexture* texture = nullptr;
  glm::vec2 uvBottomLeft{0, 1};
  glm::vec2 uvTopRight{1, 0};
  glm::vec2 size{1, 1};
  glm::vec4 border{0};

  bool hasBorder() const { return border != glm::vec4(0); }
};

}  // namespace engine
