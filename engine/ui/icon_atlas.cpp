#include "engine/ui/icon_atlas.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/platform/files.h"
#include "engine/render/image_file.h"

namespace engine {

namespace {

std::shared_ptr<Texture> ReadPng(const std::filesystem::path& path) {
  std::string problem;
  const std::optional<PixelImage> image = ReadImage(path, problem);
  if (!image) {
    Log::Error("IconAtlas : Load : cannot read {} ({})", path.string(), problem);
    return nullptr;
  }
  return Texture::FromRgbaTopDown(image->size, image->rgba);
}

// The list of regions is small text; anything near this size is not one.
constexpr std::size_t kRegionsFileLimit = std::size_t{1} << 20;

// A whole number of pixels from 0 to `most`, else -1.
int PixelField(const nlohmann::json& region, const char* key, int most) {
  const auto field = region.find(key);
  if (field == region.end() || !field->is_number_integer()) return -1;
  const std::int64_t value = field->get<std::int64_t>();
  return value >= 0 && value <= most ? static_cast<int>(value) : -1;
}

// Border widths within the sprite's own size; others count as none.
glm::vec4 Border(const nlohmann::json& region, glm::vec2 spriteSize) {
  const auto border = region.find("border");
  if (border == region.end() || !border->is_array() || border->size() != 4) return glm::vec4(0);
  glm::vec4 value(0);
  for (int i = 0; i < 4; ++i) {
    const auto& side = (*border)[static_cast<std::size_t>(i)];
    const double width = side.is_number() ? side.get<double>() : 0.0;
    const double most = i % 2 == 0 ? spriteSize.x : spriteSize.y;
    value[i] = width >= 0 && width <= most ? static_cast<float>(width) : 0.0f;
  }
  return value;
}

}  // namespace

std::unique_ptr<IconAtlas> IconAtlas::Load(const std::filesystem::path& image, const std::filesystem::path& regions) {
  std::unique_ptr<IconAtlas> atlas(new IconAtlas());
  atlas->texture_ = ReadPng(image);
  if (!atlas->texture_) {
    atlas->texture_ = Texture::White();
    return atlas;
  }
  const FileRead text = ReadRegularFile(regions, kRegionsFileLimit);
  if (!text.ok()) {
    Log::Error("IconAtlas : Load : cannot read {} ({})", regions.string(),
               text.status == ReadStatus::Missing ? "no such file" : text.reason);
    return atlas;
  }
  const nlohmann::json json = nlohmann::json::parse(text.bytes, nullptr, false);
  if (json.is_discarded() || !json.contains("sprites") || !json["sprites"].is_object()) {
    Log::Error("IconAtlas : Load : {} is not a list of sprite regions", regions.string());
    return atlas;
  }
  const glm::vec2 size(atlas->texture_->width(), atlas->texture_->height());
  for (const auto& [name, region] : json["sprites"].items()) {
    if (!region.is_object()) {
      Log::Warning("IconAtlas : Load : sprite {} has no region, skipped", name);
      continue;
    }
    const int width = atlas->texture_->width();
    const int height = atlas->texture_->height();
    const int x = PixelField(region, "x", width), y = PixelField(region, "y", height),
              w = PixelField(region, "w", width), h = PixelField(region, "h", height);
    if (x < 0 || y < 0 || w <= 0 || h <= 0 || x + w > width || y + h > height) {
      Log::Warning("IconAtlas : Load : sprite {} lies outside the atlas, skipped", name);
      continue;
    }
    // Regions name their top-left pixel; the texture's rows run bottom-up.
    Sprite sprite;
    sprite.texture = atlas->texture_;
    sprite.rect = {static_cast<float>(x), size.y - static_cast<float>(y + h), static_cast<float>(w),
                   static_cast<float>(h)};
    sprite.border = Border(region, {w, h});
    atlas->sprites_.emplace(name, sprite);
  }
  // The middle of the plain white disc, if the atlas has one, serves plain-colour elements.
  if (const auto disc = atlas->sprites_.find("white_circle"); disc != atlas->sprites_.end()) {
    atlas->texture_->SetWhiteTexel((disc->second.uvMin() + disc->second.uvMax()) * 0.5f);
  }
  return atlas;
}

const Sprite* IconAtlas::Peek(std::string_view name) const {
  // The map's transparent comparator lets a string_view be looked up without building a
  // std::string.
  const auto found = sprites_.find(name);
  return found != sprites_.end() ? &found->second : nullptr;
}

const Sprite* IconAtlas::Find(std::string_view name) const {
  if (const Sprite* sprite = Peek(name)) return sprite;
  Log::Warning("IconAtlas : Find : no sprite named {}", name);
  return nullptr;
}

// Names come out sorted, as the map orders them.
std::vector<std::string> IconAtlas::names() const {
  std::vector<std::string> list;
  for (const auto& [name, sprite] : sprites_) list.push_back(name);
  return list;
}

}  // namespace engine
