#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/frame_system.h"
#include "engine/render/mesh.h"
#include "engine/render/sprite.h"

namespace engine {

class AudioClip;
class Engine;
class Font;
class IconAtlas;
class Material;
class Mesh;
class Texture;

// Every texture, sprite, font, mesh, material and sound of one engine, by name, each loaded or
// made once and owned here until the engine goes. Game code and content ask it, never a file:
//
//   engine::AssetRegistry& assets = engine::AssetRegistry::Of(scene().engine());
//   image.SetSprite(assets.GetSprite("money"));
//   renderer.SetMesh(assets.GetMesh("debris_brick", [] { return engine::Meshes::Box({0.4f, 0.2f, 0.2f}); }));
//
// Files come from the assets folder: fonts/<name>.ttf, icons/icons.{png,json} (the icon atlas,
// whose sprites are found by name), textures/<name>.png. Meshes, materials and clips that content
// generates are made by the maker given with their first request. A name that cannot be found is
// logged once and answered with a visible fallback: a magenta sprite or texture, a magenta
// material, a unit cube, a silent clip, an empty font.
class AssetRegistry final : public EngineService {
 public:
  using MeshMaker = std::function<MeshData()>;
  using MaterialMaker = std::function<std::shared_ptr<Material>()>;
  using ClipMaker = std::function<std::shared_ptr<AudioClip>()>;

  static constexpr std::string_view kDefaultFontName = "DejaVuSans-Bold";

  explicit AssetRegistry(Engine& engine);
  AssetRegistry(const AssetRegistry&) = delete;
  AssetRegistry& operator=(const AssetRegistry&) = delete;
  ~AssetRegistry() override;

  static AssetRegistry& Of(Engine& engine);
  static AssetRegistry& Current();  // of the current engine

  // The folder files are read from; until it is set, the one recorded when the build was configured.
  const std::filesystem::path& folder() const { return folder_; }
  void SetFolder(std::filesystem::path folder);

  // The font labels use when they were given none (also made the engine's default font).
  const Font& defaultFont();
  const Font& GetFont(std::string_view name);

  const IconAtlas& icons();
  // An icon of the atlas or a sprite added by name.
  const Sprite& GetSprite(std::string_view name);
  bool HasSprite(std::string_view name);
  const Sprite& AddSprite(std::string name, Sprite sprite);
  // The sprite as a shared handle, for world sprites (SpriteRenderer).
  std::shared_ptr<Sprite> GetSharedSprite(std::string_view name);

  // textures/<name>.png, or a texture added by name.
  const std::shared_ptr<Texture>& GetTexture(std::string_view name);
  const std::shared_ptr<Texture>& AddTexture(std::string name, std::shared_ptr<Texture> texture);

  // Made by make on the first request of the name; without a maker the name must be known.
  const std::shared_ptr<Mesh>& GetMesh(std::string_view name, const MeshMaker& make = {});
  const std::shared_ptr<Material>& GetMaterial(std::string_view name, const MaterialMaker& make = {});
  const std::shared_ptr<const AudioClip>& GetClip(std::string_view name, const ClipMaker& make = {});

  std::size_t loadedCount() const;

 private:
  void Missing(std::string_view kind, std::string_view name);
  const Sprite& MagentaSprite();

  Engine* engine_;
  std::filesystem::path folder_;
  std::map<std::string, std::unique_ptr<Font>, std::less<>> fonts_;
  std::unique_ptr<IconAtlas> icons_;
  std::map<std::string, std::shared_ptr<Sprite>, std::less<>> sprites_;
  std::map<std::string, std::shared_ptr<Texture>, std::less<>> textures_;
  std::map<std::string, std::shared_ptr<Mesh>, std::less<>> meshes_;
  std::map<std::string, std::shared_ptr<Material>, std::less<>> materials_;
  std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> clips_;
  std::shared_ptr<Sprite> magentaSprite_;
  std::set<std::string, std::less<>> reportedMissing_;
};

}  // namespace engine
