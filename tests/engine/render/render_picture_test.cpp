// Pictures drawn by the real renderer in a hidden window (under Xvfb in the test run).
#include "engine/render/renderer.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <imgui.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/math/rotation.h"
#include "engine/render/camera.h"
#include "engine/render/image_file.h"
#include "engine/render/imgui_layer.h"
#include "engine/render/light.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_builders.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/render/window.h"
#include "tests/engine/core/engine_fixture.h"
#include "tests/picture_test_skip.h"

namespace engine {
namespace {

class RenderPictureTest : public testing::EngineTest {
 protected:
  static void SetUpTestSuite() {
    Log::SetEcho(false);
    // A failed Open leaves this null, which SetUp turns into a skip. The suite owns the raw
    // pointer and TearDownTestSuite deletes it.
    window_ = Window::Open({.hidden = true}).release();
  }
  static void TearDownTestSuite() {
    delete window_;
    window_ = nullptr;
  }

  void SetUp() override {
    if (!window_) SKIP_PICTURE_TEST_WITHOUT_DISPLAY("no display with OpenGL 3.3 (run under xvfb-run)");
    renderer = &engine.AddSystem(std::make_unique<Renderer>(engine, *window_));
    renderer->settings().skyGradient = false;
    GameObject& cameraObject = scene().CreateObject("Camera");
    cameraObject.transform().SetPosition({0, 10, -10});
    cameraObject.transform().LookAt(glm::vec3(0));
    camera = &cameraObject.AddComponent<Camera>();
    camera->SetBackgroundColor(ColorFromHex(0x80C0FF));
    GameObject& sun = scene().CreateObject("Sun");
    sun.transform().SetRotation(Euler(60, 0, 0));  // shadows fall towards +z
    sun.AddComponent<Light>();
    box = std::make_shared<Mesh>(Meshes::Box());
    ground = AddMesh(Meshes::Plane({40, 40}), ColorFromHex(0x30C030), {0, 0, 0});
  }

  // Wraps the data in a new mesh and a new material on each call, so objects made this way share
  // nothing. Pass shared pointers to the other overload when several renderers should use the same
  // mesh or material.
  MeshRenderer* AddMesh(MeshData data, Color color, glm::vec3 position) {
    return AddMesh(std::make_shared<Mesh>(std::move(data)), std::make_shared<Material>(color), position);
  }
  MeshRenderer* AddMesh(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material, glm::vec3 position) {
    GameObject& object = scene().CreateObject("Mesh");
    object.transform().SetPosition(position);
    return &object.AddComponent<MeshRenderer>(std::move(mesh), std::move(material));
  }

  // Runs one whole engine frame and then reads the picture back. Changes to the scene show only
  // after another Draw.
  PixelImage Draw() {
    engine.Step(1.0f / 60.0f);
    return renderer->CaptureFrame();
  }
  // The pixel where a world point shows.
  Color PixelAt(const PixelImage& image, glm::vec3 world) const {
    const glm::vec3 screen = camera->WorldToScreenPoint(world);
    const int x = glm::clamp(static_cast<int>(screen.x), 0, image.size.x - 1);
    // Screen y grows upwards but image rows run from the top down, so y is flipped: in a 960-high
    // picture, y = 480 is row 479. The clamps keep a point outside the view from indexing past the
    // pixels, but such a point then reads the border pixel.
    const int y = glm::clamp(image.size.y - 1 - static_cast<int>(screen.y), 0, image.size.y - 1);
    const std::uint8_t* p = &image.rgba[(static_cast<std::size_t>(y) * image.size.x + x) * 4];
    return Color(p[0], p[1], p[2], p[3]) / 255.0f;
  }
  // Sum of red, green and blue, so it runs from 0 to 3; alpha is left out.
  static float Brightness(Color c) { return c.x + c.y + c.z; }

  static inline Window* window_ = nullptr;
  Renderer* renderer = nullptr;
  Camera* camera = nullptr;
  MeshRenderer* ground = nullptr;
  std::shared_ptr<Mesh> box;
};

TEST_F(RenderPictureTest, FrameHasTheWindowSizeAndShowsTheSceneWhereTheCameraSaysItIs) {
  AddMesh(box, std::make_shared<Material>(ColorFromHex(0xE02020)), {0, 0.5f, 0});
  AddMesh(box, std::make_shared<Material>(ColorFromHex(0x2040E0)), {3, 0.5f, 0});
  const PixelImage image = Draw();
  ASSERT_EQ(image.size, glm::ivec2(540, 960));

  // A unit box centred at height 0.5 has the middle of its top face at height 1, which this camera
  // sees from above.
  const Color red = PixelAt(image, {0, 1, 0});
  EXPECT_GT(red.x, red.y + 0.3f);
  EXPECT_GT(red.x, red.z + 0.3f);
  const Color blue = PixelAt(image, {3, 1, 0});
  EXPECT_GT(blue.z, blue.x + 0.3f) << "+x shows on the right";
  const Color grass = PixelAt(image, {-4, 0, -3});
  EXPECT_GT(grass.y, grass.x + 0.2f);
  EXPECT_GT(grass.y, grass.z + 0.2f);

  std::set<std::uint32_t> colours;
  for (std::size_t i = 0; i < image.rgba.size(); i += 4) {
    // Packs red, green and blue into one number to count distinct colours. More than 20 rules out
    // a blank picture or one filled with a few flat colours.
    colours.insert(image.rgba[i] << 16 | image.rgba[i + 1] << 8 | image.rgba[i + 2]);
  }
  EXPECT_GT(colours.size(), 20u);
}

TEST_F(RenderPictureTest, BoxesCastSoftShadowsOnTheGround) {
  // Sunlight from the left, 45 degrees up: a 1-high box throws a 1-long shadow to its right.
  scene().Find("Sun")->transform().SetRotation(Euler(45, 90, 0));
  AddMesh(box, std::make_shared<Material>(), {0, 0.5f, 0});
  const PixelImage image = Draw();
  // The box ends at x = 0.5 and its shadow at about 1.5, so 1.2 is well inside it. The mirrored
  // point at -1.2 is on the sunny side.
  const Color shaded = PixelAt(image, {1.2f, 0, 0});
  const Color lit = PixelAt(image, {-1.2f, 0, 0});
  EXPECT_LT(Brightness(shaded), Brightness(lit) * 0.8f);
  // No acne: open ground far from any caster is evenly lit.
  EXPECT_NEAR(Brightness(PixelAt(image, {-5, 0, -2})), Brightness(lit), 0.03f);
}

// Sunlight from the left, 45 degrees up; the view shows the ground a few units either side of the
// origin. Out of view to the left, a low box's shadow ends short of the view, a tall one's reaches in.
TEST_F(RenderPictureTest, OnlyCastersWhoseShadowsReachTheViewDrawIntoTheShadowMap) {
  scene().Find("Sun")->transform().SetRotation(Euler(45, 90, 0));
  struct Case {
    float height;
    int casters;  // the ground's included
  };
  MeshRenderer* caster = AddMesh(box, std::make_shared<Material>(), {0, 0, 0});
  for (const Case c : {Case{1, 1}, Case{10, 2}}) {
    SCOPED_TRACE(c.height);
    caster->transform().SetPosition({-12, c.height / 2, 0});
    caster->transform().SetLocalScale({1, c.height, 1});
    Draw();
    EXPECT_EQ(renderer->stats().visibleMeshes, 1) << "the box stays out of view";
    EXPECT_EQ(renderer->stats().shadowCasters, c.casters);
  }
}

TEST_F(RenderPictureTest, SaturationAndValuePropertiesShiftTheColour) {
  MeshRenderer* grey = AddMesh(box, std::make_shared<Material>(ColorFromHex(0xE02020)), {-2, 0.5f, 0});
  MeshRenderer* dark = AddMesh(box, std::make_shared<Material>(ColorFromHex(0xE02020)), {2, 0.5f, 0});
  // The same value in all three channels keeps the ambient light from tinting the box that should
  // come out grey.
  renderer->settings().ambientSky = renderer->settings().ambientGround = Color(0.5f, 0.5f, 0.5f, 1);
  grey->SetFloat("_HSV_S", -1);
  dark->SetFloat("_HSV_V", -0.5f);
  const PixelImage image = Draw();
  const Color g = PixelAt(image, {-2, 1, 0});
  EXPECT_NEAR(g.x, g.y, 0.02f);
  EXPECT_NEAR(g.x, g.z, 0.02f);
  const Color d = PixelAt(image, {2, 1, 0});
  EXPECT_GT(d.x, d.y + 0.1f) << "still red";
  EXPECT_LT(d.x, 0.6f) << "but darker";
}

TEST_F(RenderPictureTest, TexturedAndUnlitSurfacesShowTheirColourAndShiftIt) {
  // Each kind of surface is drawn by a program of its own: the colour must come out the same.
  const std::uint8_t red[4] = {224, 32, 32, 255};
  // The texel 224, 32, 32 is the colour 0xE02020. With a white material it should look just like
  // the untextured boxes, so one set of checks serves all four cases.
  const auto redTexel = Texture::FromRgbaTopDown({1, 1}, red);
  struct Case {
    const char* name;
    bool textured;
    Shading shading;
  };
  const Case cases[] = {
      {"plain lit", false, Shading::Lit},
      {"textured lit", true, Shading::Lit},
      {"plain unlit", false, Shading::Unlit},
      {"textured unlit", true, Shading::Unlit},
  };
  std::vector<std::pair<MeshRenderer*, MeshRenderer*>> boxes;  // as it is, greyed
  float z = -3;
  for (const Case& c : cases) {
    auto material = std::make_shared<Material>(c.textured ? Colors::white : ColorFromHex(0xE02020));
    if (c.textured) material->SetMainTexture(redTexel);
    material->SetShading(c.shading);
    // Both boxes of a row share the material, and only the right one gets the saturation override.
    // The rows stand at z = -3, -1, 1 and 3.
    boxes.emplace_back(AddMesh(box, material, {-1.5f, 0.5f, z}), AddMesh(box, material, {1.5f, 0.5f, z}));
    boxes.back().second->SetFloat("_HSV_S", -1);
    z += 2;
  }
  renderer->settings().ambientSky = renderer->settings().ambientGround = Color(0.3f, 0.3f, 0.3f, 1);
  const PixelImage image = Draw();
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].name);
    // Half a unit above the centre is the middle of the box's top face.
    const Color plain = PixelAt(image, boxes[i].first->transform().position() + glm::vec3(0, 0.5f, 0));
    const Color grey = PixelAt(image, boxes[i].second->transform().position() + glm::vec3(0, 0.5f, 0));
    EXPECT_GT(plain.x, plain.y + 0.3f);
    EXPECT_NEAR(grey.x, grey.y, 0.02f);
    EXPECT_NEAR(grey.x, grey.z, 0.02f);
    if (cases[i].shading == Shading::Unlit) {
      // Unlit surfaces skip the lighting, so here the exact colour can be checked: 224 / 255 is
      // about 0.878.
      EXPECT_NEAR(plain.x, 224 / 255.0f, 0.02f) << "no light on it";
    }
  }
}

// Once a texture is on the GPU its pixels are let go; changing how it is sampled afterwards
// must not upload the emptied copy over the picture.
TEST_F(RenderPictureTest, ATextureKeepsItsPictureAfterItsPixelsAreFreed) {
  const std::uint8_t red[4] = {224, 32, 32, 255};
  const auto texture = Texture::FromRgbaTopDown({1, 1}, red);
  auto material = std::make_shared<Material>(Colors::white);
  material->SetMainTexture(texture);
  material->SetShading(Shading::Unlit);
  AddMesh(box, material, {0, 0.5f, 0});
  const glm::vec3 top(0, 1, 0);
  EXPECT_NEAR(PixelAt(Draw(), top).x, 224 / 255.0f, 0.02f);
  EXPECT_TRUE(texture->pixels().empty()) << "the driver's copy is the only one";

  texture->SetFilter(TextureFilter::Point);
  texture->SetWrap(TextureWrap::Repeat);
  const Color after = PixelAt(Draw(), top);
  EXPECT_NEAR(after.x, 224 / 255.0f, 0.02f);
  EXPECT_NEAR(after.y, 32 / 255.0f, 0.02f);
}

TEST_F(RenderPictureTest, FillColoursTheFilledPartOfTheMesh) {
  auto tank = std::make_shared<Material>(Colors::white);
  tank->SetFillColor(ColorFromHex(0x2020E0));
  // A box 2 high centred at y = 1 spans heights 0 to 2, so a fill of 0.5 ends at height 1. The
  // samples at 0.3 and 1.7 lie on the front face, on either side of that line.
  MeshRenderer* half = AddMesh(Meshes::Box({2, 2, 2}), Colors::white, {0, 1, 0});
  half->SetMaterial(tank);
  half->SetFloat("_Fill", 0.5f);
  PixelImage image = Draw();
  const Color low = PixelAt(image, {0, 0.3f, -1});
  const Color high = PixelAt(image, {0, 1.7f, -1});
  EXPECT_GT(low.z, low.x + 0.3f) << "the lower half is filled";
  EXPECT_NEAR(high.x, high.z, 0.1f) << "the upper half keeps the base colour";

  half->SetFloat("_Fill", -1);  // nothing set beyond: empty
  image = Draw();
  // The base is white, so nearly equal red and blue mean that no fill colour shows here.
  EXPECT_NEAR(PixelAt(image, {0, 0.3f, -1}).x, PixelAt(image, {0, 0.3f, -1}).z, 0.1f);
  // An empty block drops the earlier "_Fill" override, so that only "_FillAmount" decides the next
  // picture.
  half->SetPropertyBlock({});
  half->SetFloat("_FillAmount", -0.6f);  // a liquid surface above the top: full
  image = Draw();
  EXPECT_GT(PixelAt(image, {0, 1.7f, -1}).z, PixelAt(image, {0, 1.7f, -1}).x + 0.3f);
}

TEST_F(RenderPictureTest, ARendererThatShowsASilhouetteIsSeenThroughWhatHidesIt) {
  // A wall between the camera and two red boxes; only the left one shows a silhouette. Two more
  // red boxes in the open, the left one with a silhouette too, which must not tint it, and one
  // behind a board close in front of it (as a character's tool), which must not show through.
  MeshRenderer* wall = AddMesh(box, std::make_shared<Material>(ColorFromHex(0x606060)), {0, 2, -2});
  wall->transform().SetLocalScale({5, 4, 0.3f});
  auto red = std::make_shared<Material>(ColorFromHex(0xE02020));
  AddMesh(box, red, {-1.5f, 0.5f, 0})->SetShowsSilhouette(true);
  AddMesh(box, red, {1.5f, 0.5f, 0});
  AddMesh(box, red, {-5, 0.5f, 2})->SetShowsSilhouette(true);
  AddMesh(box, red, {5, 0.5f, 2});
  AddMesh(box, red, {-3, 0.5f, 5})->SetShowsSilhouette(true);
  // The board's back is at z = 4.325 and the box's front at z = 4.5, a gap of only 0.175, against
  // more than a unit between the wall and the boxes behind it.
  MeshRenderer* board = AddMesh(box, std::make_shared<Material>(ColorFromHex(0x606060)), {-3, 0.7f, 4.3f});
  board->transform().SetLocalScale({1.4f, 1.4f, 0.05f});
  const PixelImage image = Draw();
  // The board has the same grey as the wall, so it can be compared with the wall in front of the
  // box that has no silhouette.
  const Color boardOverBox = PixelAt(image, {-3, 0.7f, 4.3f});
  EXPECT_NEAR(Brightness(boardOverBox), Brightness(PixelAt(image, {1.5f, 0.5f, 0})), 0.1f)
      << "what lies close in front hides it without a silhouette";
  const Color behindWithSilhouette = PixelAt(image, {-1.5f, 0.5f, 0});
  const Color behindWithout = PixelAt(image, {1.5f, 0.5f, 0});
  // The wall is neutral grey, so red and blue stay close unless some of the red box shows through.
  EXPECT_NEAR(behindWithout.x, behindWithout.z, 0.05f) << "the wall hides a box without a silhouette";
  EXPECT_GT(Brightness(behindWithSilhouette), Brightness(behindWithout) + 0.3f) << "the silhouette lightens the wall";
  const Color openWithSilhouette = PixelAt(image, {-5, 1, 2});
  const Color openWithout = PixelAt(image, {5, 1, 2});
  EXPECT_GT(openWithSilhouette.x, openWithSilhouette.z + 0.3f) << "a box in the open shows its own colour";
  EXPECT_NEAR(Brightness(openWithSilhouette), Brightness(openWithout), 0.05f);
}

TEST_F(RenderPictureTest, WarmingUpBetweenFramesLeavesTheFrameItsFiguresAndTheNextFrameAsTheyWere) {
  // A frame of every pass: shadows, a silhouette behind a wall, the sky and a see-through box.
  renderer->settings().skyGradient = true;
  AddMesh(box, std::make_shared<Material>(ColorFromHex(0x606060)), {0, 2, -2})->transform().SetLocalScale({5, 4, 0.3f});
  AddMesh(box, std::make_shared<Material>(ColorFromHex(0xE02020)), {0, 0.5f, 0})->SetShowsSilhouette(true);
  auto glass = std::make_shared<Material>(ColorFromHex(0x2040E0));
  glass->SetShading(Shading::Unlit);
  glass->SetBlendMode(BlendMode::Transparent);
  AddMesh(box, glass, {3, 0.5f, -4});
  const PixelImage before = Draw();
  const Renderer::Stats figures = renderer->stats();

  const Material lit;
  const Material additive = [] {
    Material material;
    material.SetBlendMode(BlendMode::Additive);
    return material;
  }();
  const Material* materials[] = {&lit, glass.get(), &additive};
  renderer->WarmUp(materials);
  EXPECT_EQ(renderer->CaptureFrame().rgba, before.rgba) << "the shown frame is untouched";
  EXPECT_EQ(renderer->stats().drawCalls, figures.drawCalls);
  EXPECT_EQ(renderer->stats().shadowDrawCalls, figures.shadowDrawCalls);
  EXPECT_EQ(renderer->stats().triangles, figures.triangles);
  EXPECT_EQ(Draw().rgba, before.rgba) << "the next frame draws as if nothing had come between";
}

TEST_F(RenderPictureTest, RenderersSharingMeshAndMaterialDrawInOneCall) {
  auto material = std::make_shared<Material>(ColorFromHex(0xE0A020));
  // A 10 by 10 grid: i % 10 picks the column, and the whole-number division i / 10 picks the row.
  // The same mesh and material pointers are passed each time, which is what allows one instanced
  // call.
  for (int i = 0; i < 100; ++i) AddMesh(box, material, {(i % 10) * 0.5f - 2.25f, 0.2f, (i / 10) * 0.5f - 2.0f});
  Draw();
  // The 100 boxes and the ground.
  EXPECT_EQ(renderer->stats().visibleMeshes, 101);
  EXPECT_EQ(renderer->stats().drawCalls, 2) << "the ground and one instanced call for the boxes";
  EXPECT_EQ(renderer->stats().shadowDrawCalls, 2);
}

// A ball of 768 triangles, a coarser one of 168 standing in below a fifth of the view's height,
// and a box of 12 standing in for that below a tenth; the shadow map (about 90 units across)
// always sees the ball smaller than that.
TEST_F(RenderPictureTest, CoarserStandInsDrawWhereTheMeshLooksSmall) {
  struct Case {
    const char* name;
    glm::vec3 position;
    float scale;
    bool shadows;
    std::int64_t triangles;  // of both passes, the ground's two in each included
  };
  const Case cases[] = {
      {"large and near", {0, 1.5f, -5}, 3, false, 2 + 768},
      {"near", {0, 0.5f, -5}, 1, false, 2 + 168},
      {"far", {0, 0.5f, 15}, 1, false, 2 + 12},
      {"near, shadow map", {0, 0.5f, -5}, 1, true, 2 + 168 + 2 + 12},
  };
  auto ball = std::make_shared<Mesh>(Meshes::Sphere(0.5f, 24, 17));
  auto coarserBall = std::make_shared<Mesh>(Meshes::Sphere(0.5f, 12, 8));
  ASSERT_EQ(ball->indexCount() / 3, 768);
  ASSERT_EQ(coarserBall->indexCount() / 3, 168);
  ball->SetCoarser(coarserBall, 0.2f);
  coarserBall->SetCoarser(box, 0.1f);
  MeshRenderer* ballRenderer = AddMesh(ball, std::make_shared<Material>(), {0, 0, 0});
  Light& sun = *scene().Find("Sun")->GetComponent<Light>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ballRenderer->transform().SetPosition(c.position);
    ballRenderer->transform().SetLocalScale(glm::vec3(c.scale));
    sun.SetShadows(c.shadows ? LightShadows::Soft : LightShadows::None);
    Draw();
    EXPECT_EQ(renderer->stats().triangles, c.triangles);
  }
}

TEST_F(RenderPictureTest, LinesAndSpritesDrawOverTheGround) {
  auto& line = scene().CreateObject("Line").AddComponent<LineRenderer>();
  // Raised slightly above the ground, as surfaces at the same depth would compete for the same
  // pixels.
  const glm::vec3 points[] = {{-3, 0.05f, -2}, {3, 0.05f, -2}};
  line.SetPositions(points);
  line.SetWidth(0.4f);
  line.SetColor(ColorFromHex(0xFF00FF));

  GameObject& spriteObject = scene().CreateObject("Sprite");
  spriteObject.transform().SetPosition({-3, 0.05f, 3});
  spriteObject.transform().SetRotation(Euler(90, 0, 0));  // lying face up
  const std::uint8_t cyan[4] = {0, 255, 255, 255};
  spriteObject.AddComponent<SpriteRenderer>().SetSprite(Sprite::Create(Texture::FromRgbaTopDown({1, 1}, cyan), 0.5f));

  const PixelImage image = Draw();
  const Color onLine = PixelAt(image, {0, 0.05f, -2});
  EXPECT_GT(onLine.x, 0.9f);
  EXPECT_GT(onLine.z, 0.9f);
  EXPECT_LT(onLine.y, 0.2f);
  const Color onSprite = PixelAt(image, {-3, 0.05f, 3});
  EXPECT_LT(onSprite.x, 0.2f);
  EXPECT_GT(onSprite.y, 0.9f);
  EXPECT_GT(onSprite.z, 0.9f);
}

// Particles are drawn as squares turned to the camera, in depth order with the lines around them.
TEST_F(RenderPictureTest, ParticlesShowAsSquaresFacingTheCameraInDepthOrderWithLines) {
  using Rgba = std::array<std::uint8_t, 4>;
  const Rgba yellow = {255, 255, 0, 255};
  const Rgba cyan = {0, 255, 255, 255};
  const auto addSystem = [&](glm::vec3 position, const Rgba& rgba) {
    GameObject& object = scene().CreateObject("Particles");
    object.transform().SetPosition(position);
    ParticleSettings& settings = object.AddComponent<ParticleSystem>().settings();
    settings.startSpeed = 0;
    settings.startSize = 1;
    settings.startLifetime = 10;
    settings.shapeRadius = 0;
    settings.burstCount = 3;
    settings.texture = Texture::FromRgbaTopDown({1, 1}, rgba);  // fills the whole square
  };
  addSystem({2, 1, 2}, yellow);
  addSystem({-2, 1, -4}, cyan);
  // Between the two along the view: drawn after the far particles, before the near ones.
  auto& line = scene().CreateObject("Line").AddComponent<LineRenderer>();
  const glm::vec3 points[] = {{-4, 0.05f, -1}, {4, 0.05f, -1}};
  line.SetPositions(points);
  line.SetWidth(0.4f);
  line.SetColor(ColorFromHex(0xFF00FF));

  Draw();
  const PixelImage image = Draw();
  const glm::vec3 right = renderer->cameraView().right;
  const glm::vec3 up = renderer->cameraView().up;
  const struct {
    glm::vec3 centre;
    Color colour;
  } systems[] = {{{2, 1, 2}, Color(1, 1, 0, 1)}, {{-2, 1, -4}, Color(0, 1, 1, 1)}};
  for (const auto& system : systems) {
    for (const glm::vec3 corner : {right + up, right - up, -right + up, -right - up}) {
      const Color inside = PixelAt(image, system.centre + corner * 0.4f);
      EXPECT_NEAR(inside.x, system.colour.x, 0.05f);
      EXPECT_NEAR(inside.y, system.colour.y, 0.05f);
      EXPECT_NEAR(inside.z, system.colour.z, 0.05f);
    }
    const Color outside = PixelAt(image, system.centre + right * 0.7f);
    EXPECT_GT(std::abs(outside.x - system.colour.x) + std::abs(outside.z - system.colour.z), 0.5f);
  }
  const Color onLine = PixelAt(image, {0, 0.05f, -1});
  EXPECT_GT(onLine.x, 0.9f);
  EXPECT_LT(onLine.y, 0.2f);
  EXPECT_GT(onLine.z, 0.9f);
}

TEST_F(RenderPictureTest, ScreenshotIsAReadablePngOfTheFrame) {
  AddMesh(box, std::make_shared<Material>(ColorFromHex(0xE02020)), {0, 0.5f, 0});
  Draw();
  const std::filesystem::path file = std::filesystem::temp_directory_path() / "blastyard_render_test.png";
  ASSERT_TRUE(renderer->SaveScreenshot(file));
  const std::optional<PixelImage> read = ReadImage(file);
  // Removed before the checks, so a failing assertion leaves no file behind.
  std::filesystem::remove(file);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->size, glm::ivec2(540, 960));
  // No frame is stepped in between, so this second capture must match the saved one byte for byte.
  // PNG is lossless, which makes exact equality fair.
  EXPECT_EQ(read->rgba, renderer->CaptureFrame().rgba);
}

TEST_F(RenderPictureTest, WithoutACameraTheFrameIsTheClearColour) {
  camera->SetEnabled(false);
  const PixelImage image = Draw();
  EXPECT_EQ(renderer->cameraView().camera, nullptr);
  // Compares the red of the top-left pixel with that of a pixel half way through the data. For 540
  // by 960 that is byte 1036800, the start of row 480. The outer multiplication by 4 keeps the
  // index on a red byte.
  EXPECT_EQ(image.rgba[0], image.rgba[(image.rgba.size() / 8) * 4]);
}

TEST_F(RenderPictureTest, DeveloperPanelsShowOverTheFrameAfterF1) {
  auto& panels = engine.AddSystem(std::make_unique<ImGuiLayer>(*window_));
  int drawn = 0;
  panels.AddPanel("Counters", [&drawn] {
    ImGui::Text("frame drawn");
    ++drawn;
  });
  const PixelImage without = Draw();
  EXPECT_EQ(drawn, 0) << "hidden by default";

  SDL_Event press{};
  press.type = SDL_KEYDOWN;
  press.key.keysym.sym = SDLK_F1;
  // The key goes through SDL's event queue as a real press would, and PollEvents delivers it
  // before the next frame is drawn.
  SDL_PushEvent(&press);
  window_->PollEvents();
  ASSERT_TRUE(panels.visible());
  Draw();  // new windows measure themselves in their first frame
  const PixelImage with = Draw();
  // One call for each of the two frames drawn since F1, and none for the hidden frame before.
  EXPECT_EQ(drawn, 2);
  EXPECT_NE(with.rgba, without.rgba);
  // The panel list sits in the top-left corner.
  EXPECT_NE(std::vector<std::uint8_t>(with.rgba.begin() + (20 * 540 + 20) * 4, with.rgba.begin() + (20 * 540 + 21) * 4),
            std::vector<std::uint8_t>(without.rgba.begin() + (20 * 540 + 20) * 4,
                                      without.rgba.begin() + (20 * 540 + 21) * 4));
}

TEST_F(RenderPictureTest, FlatRingsAndRoundCapsLieOnTheGround) {
  // A ring the way the game draws one: points in the object's x/y plane, the object turned to lie
  // flat, the ribbon across the object's z axis.
  GameObject& ringObject = scene().CreateObject("Ring");
  ringObject.transform().SetRotation(Euler(90, 0, 0));
  ringObject.transform().SetPosition({0, 0.02f, 0});
  auto& ring = ringObject.AddComponent<LineRenderer>();
  // The points are then turned and moved by the object. The 90 degree turn about x carries local y
  // to world z, so the local point {0, 2, 0} ends up at {0, 0.02, 2}.
  ring.SetUseWorldSpace(false);
  ring.SetAlignment(LineAlignment::TransformZ);
  ring.SetWidth(0.3f);
  ring.SetColor(ColorFromHex(0xFF00FF));
  constexpr int kSegments = 64;
  // One point more than there are segments: the last angle is a full turn, which repeats the first
  // point and closes the ring.
  ring.SetPositionCount(kSegments + 1);
  for (int i = 0; i <= kSegments; ++i) {
    const float angle = 6.2831853f * static_cast<float>(i) / kSegments;
    ring.SetPosition(i, {std::sin(angle) * 2, std::cos(angle) * 2, 0});
  }
  auto& stroke = scene().CreateObject("Stroke").AddComponent<LineRenderer>();
  const glm::vec3 points[] = {{-3, 0.02f, -3}, {-1, 0.02f, -3}};
  stroke.SetPositions(points);
  stroke.SetAlignment(LineAlignment::TransformZ);
  stroke.SetWidth(0.6f);
  stroke.SetColor(ColorFromHex(0xFFFF00));
  // The stroke's points are already in world space, so this turn does not move them. It only
  // points the object's z axis along the vertical, which lays the ribbon flat.
  stroke.gameObject().transform().SetRotation(Euler(90, 0, 0));

  PixelImage image = Draw();
  // Four points at radius 2, one on each side, lie on the middle of the ribbon, so a ring that was
  // tilted or wrongly scaled would miss some of them.
  for (glm::vec3 onRing : {glm::vec3(2, 0, 0), glm::vec3(-2, 0, 0), glm::vec3(0, 0, 2), glm::vec3(0, 0, -2)}) {
    const Color c = PixelAt(image, onRing);
    EXPECT_GT(c.x, 0.9f);
    EXPECT_LT(c.y, 0.2f);
  }
  // Magenta has no green, so a high green value here means the ring is hollow and the ground
  // shows.
  EXPECT_GT(PixelAt(image, {0, 0, 0}).y, 0.5f) << "the middle stays ground";
  const glm::vec3 pastEnd(-0.85f, 0, -3);
  EXPECT_LT(PixelAt(image, pastEnd).x, 0.5f) << "a square end stops at the last point";
  stroke.SetNumCapVertices(6);
  image = Draw();
  EXPECT_GT(PixelAt(image, pastEnd).x, 0.9f) << "the round cap reaches past the last point";
  // Yellow needs both red and green high; green alone could also be the ground.
  EXPECT_GT(PixelAt(image, pastEnd).y, 0.9f);
}

}  // namespace
}  // namespace engine
