/*
 * Keeps pixels in memory and creates the GL texture only when glTexture() is first called; later
 * calls return the stored name.
 */
#include "engine/ui/ui_texture.h"

#include <utility>

#include "engine/render/gl.h"

namespace engine {

UiTexture::UiTexture(int width, int height, TextureFormat format, std::vector<std::uint8_t> pixels, bool mipmaps)
    : width_(width), height_(height), format_(format), pixels_(std::move(pixels)), mipmaps_(mipmaps) {}

UiTexture::~UiTexture() {
  if (glTexture_ != 0) glDeleteTextures(1, &glTexture_);
}

unsigned UiTexture::glTexture() const {
  if (glTexture_ != 0) return glTexture_;
  glGenTextures(1, &glTexture_);
  glBindTexture(GL_TEXTURE_2D, glTexture_);
  // Rows are tightly packed. With GL's default alignment of 4, an Alpha8 row 5 pixels wide would
  // be read as 8 bytes, and the picture would shear.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  const bool alpha = format_ == TextureFormat::Alpha8;
  glTexImage2D(GL_TEXTURE_2D, 0, alpha ? GL_R8 : GL_RGBA8, width_, height_, 0, alpha ? GL_RED : GL_RGBA,
               GL_UNSIGNED_BYTE, pixels_.data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  if (mipmaps_) {
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  } else {
    // GL's default minification filter expects mipmaps; without this line a texture that has none
    // would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  }
  return glTexture_;
}

}  // namespace engine
