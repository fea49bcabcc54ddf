#include "engine/ui/icon_atlas.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/platform/files.h"

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
#include <stb_image.h>

namespace engine {

namespace {

std::shared_ptr<Texture> ReadPng(const std::filesystem::path& path) {
  const std::optional<std::string> file = ReadFile(path);
  if (!file) {
    Log::Error("IconAtlas : Load : cannot read {}", path.string());
    return nullptr;
  }
  int width = 0, height = 0, channels = 0;
  stbi_uc* pixels = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(file->data()),
                                          static_cast<int>(file->size()), &width, &height, &channels, 4);
  if (!pixels) {
    Log::Error("IconAtlas : Load : {} is not a readable PNG ({})", path.string(), stbi_failure_reason());
    return nullptr;
  }
  std::shared_ptr<Texture> texture = Texture::FromRgbaTopDown(
      {width, height}, {pixels, static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4});
  stbi_image_free(pixels);
  return texture;
}

int IntField(const nlohmann::json& region, const char* key) {
  const auto field = region.find(key);
  return field != region.end() && field->is_number_integer() ? field->get<int>() : -1;
}

glm::vec4 Border(const nlohmann::json& region) {
  const auto border = region.find("border");
  if (border == region.end() || !border->is_array() || border->size() != 4) return glm::vec4(0);
  glm::vec4 value(0);
  for (int i = 0; i < 4; ++i) {
    const auto& side = (*border)[static_cast<std::size_t>(i)];
    value[i] = side.is_number() ? side.get<float>() : 0.0f;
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
  const std::optional<std::string> text = ReadFile(regions);
  if (!text) {
    Log::Error("IconAtlas : Load : cannot read {}", regions.string());
    return atlas;
  }
  const nlohmann::json json = nlohmann::json::parse(*text, nullptr, false);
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
    const int x = IntField(region, "x"), y = IntField(region, "y"), w = IntField(region, "w"),
              h = IntField(region, "h");
    if (x < 0 || y < 0 || w <= 0 || h <= 0 || x + w > size.x || y + h > size.y) {
      Log::Warning("IconAtlas : Load : sprite {} lies outside the atlas, skipped", name);
      continue;
    }
    // Regions name their top-left pixel; the texture's rows run bottom-up.
    Sprite sprite;
    sprite.texture = atlas->texture_;
    sprite.rect = {static_cast<float>(x), size.y - static_cast<float>(y + h), static_cast<float>(w),
                   static_cast<float>(h)};
    sprite.border = Border(region);
    atlas->sprites_.emplace(name, sprite);
  }
  // The middle of the plain white disc, if the atlas has one, serves plain-colour elements.
  if (const auto disc = atlas->sprites_.find("white_circle"); disc != atlas->sprites_.end()) {
    atlas->texture_->SetWhiteTexel((disc->second.uvMin() + disc->second.uvMax()) * 0.5f);
  }
  return atlas;
}

const Sprite* IconAtlas::Peek(std::string_view name) const {
  const auto found = sprites_.find(name);
  return found != sprites_.end() ? &found->second : nullptr;
}

const Sprite* IconAtlas::Find(std::string_view name) const {
  if (const Sprite* sprite = Peek(name)) return sprite;
  Log::Warning("IconAtlas : Find : no sprite named {}", name);
  return nullptr;
}

std::vector<std::string> IconAtlas::names() const {
  std::vector<std::string> list;
  for (const auto& [name, sprite] : sprites_) list.push_back(name);
  return list;
}

}  // namespace engine
