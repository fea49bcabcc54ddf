#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/sprite.h"

namespace engine {

// Named sprites of one RGBA atlas image, read from a PNG and a JSON list of regions:
// {"sprites": {"money": {"x": 0, "y": 0, "w": 128, "h": 128, "border": [l, b, r, t]}, ...}}
// with x and y the region's top-left pixel.
class IconAtlas {
 public:
  // Logs and returns an atlas without sprites when a file is missing or damaged; images that ask
  // it for a sprite then draw as plain colour.
  static std::unique_ptr<IconAtlas> Load(const std::filesystem::path& image, const std::filesystem::path& regions);

  // nullptr (and a warning) for an unknown name.
  const Sprite* Find(std::string_view name) const;
  // nullptr for an unknown name, without a warning.
  const Sprite* Peek(std::string_view name) const;
  std::vector<std::string> names() const;
  const Texture& texture() const { return *texture_; }
  const std::shared_ptr<Texture>& sharedTexture() const { return texture_; }

 private:
  IconAtlas() = default;
  std::shared_ptr<Texture> texture_;
  std::map<std::string, Sprite, std::less<>> sprites_;
};

}  // namespace engine
