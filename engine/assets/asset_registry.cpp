#include "engine/assets/asset_registry.h"

#include <cstdlib>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_builders.h"
#include "engine/render/texture.h"
#include "engine/ui/font.h"
#include "engine/ui/icon_atlas.h"

namespace engine {
namespace {

constexpr Color kMagenta{1, 0, 1, 1};

// The application sets the folder; until then, the one the build was configured with.
std::filesystem::path DefaultFolder() { return ENGINE_DEFAULT_ASSETS_DIR; }

std::shared_ptr<Texture> MagentaTexture() {
  const std::uint8_t magenta[4] = {255, 0, 255, 255};
  return std::make_shared<Texture>(glm::ivec2(1), magenta);
}

// Gives a pointer to the stored value, or null. The maps compare with std::less<>, so a
// string_view is looked up without building a string.
template <class Map>
auto* FindIn(Map& map, std::string_view name) {
  const auto found = map.find(name);
  return found != map.end() ? &found->second : nullptr;
}

}  // namespace

AssetRegistry::AssetRegistry(Engine& engine) : engine_(&engine), folder_(DefaultFolder()) {}

// The registry goes with its engine, after the scene: no label is left to read its fonts.
AssetRegistry::~AssetRegistry() = default;

AssetRegistry& AssetRegistry::Of(Engine& engine) { return engine.service<AssetRegistry>(); }

AssetRegistry& AssetRegistry::Current() { return Of(Engine::Current()); }

// Affects later loads only: assets already in the maps, and an atlas already loaded, stay as they
// are.
void AssetRegistry::SetFolder(std::filesystem::path folder) { folder_ = std::move(folder); }

void AssetRegistry::Missing(std::string_view kind, std::string_view name) {
  // The kind is part of the key, so a texture and a mesh both missing under one name are each
  // logged. emplace reports true only for the first insertion.
  if (reportedMissing_.emplace(std::string(kind) + ":" + std::string(name)).second) {
    Log::Error("AssetRegistry : no {} named '{}', showing a stand-in", kind, name);
  }
}

const Font& AssetRegistry::GetFont(std::string_view name) {
  if (auto* font = FindIn(fonts_, name)) return **font;
  auto font = Font::Load(folder_ / "fonts" / (std::string(name) + ".ttf"));
  return *fonts_.emplace(std::string(name), std::move(font)).first->second;
}

const Font& AssetRegistry::defaultFont() {
  const Font& font = GetFont(kDefaultFontName);
  // A default font the engine already has is left in place, yet the caller still gets the
  // registry's own.
  if (!Font::defaultFont(*engine_)) Font::SetDefaultFont(*engine_, &font);
  return font;
}

const IconAtlas& AssetRegistry::icons() {
  // Loaded on first use, from whatever folder is set at that moment.
  if (!icons_) icons_ = IconAtlas::Load(folder_ / "icons" / "icons.png", folder_ / "icons" / "icons.json");
  return *icons_;
}

const Sprite& AssetRegistry::MagentaSprite() {
  if (!magentaSprite_) {
    magentaSprite_ = Sprite::Create(MagentaTexture());
    magentaSprite_->rect = {0, 0, 1, 1};
  }
  return *magentaSprite_;
}

std::shared_ptr<Sprite> AssetRegistry::GetSharedSprite(std::string_view name) {
  // Added sprites are checked before the atlas, so one added under an icon's name takes its place.
  if (auto* sprite = FindIn(sprites_, name)) return *sprite;
  if (const Sprite* icon = icons().Peek(name)) {
    // The icon is copied into a handle of its own, so later requests share this one copy.
    return sprites_.emplace(std::string(name), std::make_shared<Sprite>(*icon)).first->second;
  }
  Missing("sprite", name);
  // Called for its side effect of creating magentaSprite_, which all missing names share.
  MagentaSprite();
  return magentaSprite_;
}

// The temporary handle ends here, but the registry's own handle keeps the sprite alive.
const Sprite& AssetRegistry::GetSprite(std::string_view name) { return *GetSharedSprite(name); }

bool AssetRegistry::HasSprite(std::string_view name) {
  // Logs nothing for an unknown name, though it may load the atlas.
  return FindIn(sprites_, name) != nullptr || icons().Peek(name) != nullptr;
}

const Sprite& AssetRegistry::AddSprite(std::string name, Sprite sprite) {
  auto& slot = sprites_[std::move(name)];
  // Reusing a name replaces the registry's handle. Shared handles given out before keep the old
  // sprite, while a plain reference to it lasts only as long as some handle does.
  slot = std::make_shared<Sprite>(std::move(sprite));
  return *slot;
}

const std::shared_ptr<Texture>& AssetRegistry::GetTexture(std::string_view name) {
  if (auto* texture = FindIn(textures_, name)) return *texture;
  const std::filesystem::path file = folder_ / "textures" / (std::string(name) + ".png");
  std::shared_ptr<Texture> texture;
  if (std::filesystem::exists(file)) {
    texture = Texture::Load(file);
  } else {
    Missing("texture", name);
    texture = MagentaTexture();
  }
  return textures_.emplace(std::string(name), std::move(texture)).first->second;
}

const std::shared_ptr<Texture>& AssetRegistry::AddTexture(std::string name, std::shared_ptr<Texture> texture) {
  // The returned reference is to the map's slot, so references obtained earlier for this name see
  // the new texture too.
  auto& slot = textures_[std::move(name)];
  slot = std::move(texture);
  return slot;
}

const std::shared_ptr<Mesh>& AssetRegistry::GetMesh(std::string_view name, const MeshMaker& make) {
  if (auto* mesh = FindIn(meshes_, name)) return *mesh;
  MeshData data;
  // The maker runs only when the name is new; for a known name it is ignored, even if it would
  // build something else.
  if (make) {
    data = make();
  } else {
    Missing("mesh", name);
    data = Meshes::Box();
  }
  return meshes_.emplace(std::string(name), std::make_shared<Mesh>(std::move(data))).first->second;
}

const std::shared_ptr<Material>& AssetRegistry::GetMaterial(std::string_view name, const MaterialMaker& make) {
  if (auto* material = FindIn(materials_, name)) return *material;
  std::shared_ptr<Material> material = make ? make() : nullptr;
  // A maker that returns null is treated like no maker at all.
  if (!material) {
    Missing("material", name);
    material = std::make_shared<Material>(kMagenta, std::string(name));
  }
  return materials_.emplace(std::string(name), std::move(material)).first->second;
}

const std::shared_ptr<const AudioClip>& AssetRegistry::GetClip(std::string_view name, const ClipMaker& make) {
  if (auto* clip = FindIn(clips_, name)) return *clip;
  // Sources are tried in order: the maker, then the .wav file, then silence.
  std::shared_ptr<const AudioClip> clip = make ? make() : nullptr;
  if (!clip) {
    const std::filesystem::path file = folder_ / "sounds" / (std::string(name) + ".wav");
    if (std::filesystem::exists(file)) clip = AudioClip::LoadWav(file);
  }
  if (!clip) {
    Missing("sound", name);
    // 64 zero samples at 44100 Hz last about 1.5 ms, so callers get a real clip that plays nothing
    // audible.
    const std::vector<float> silence(64, 0.0f);
    clip = AudioClip::FromMonoSamples(std::string(name), silence, 44100);
  }
  return clips_.emplace(std::string(name), std::move(clip)).first->second;
}

std::size_t AssetRegistry::loadedCount() const {
  return fonts_.size() + (icons_ ? 1 : 0) + sprites_.size() + textures_.size() + meshes_.size() + materials_.size() +
         clips_.size();
}

}  // namespace engine
