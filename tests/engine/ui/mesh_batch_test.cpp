#include <gmock/gmock.h>

#include <memory>

#include "engine/ui/canvas_content.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/shadow.h"
#include "engine/ui/ui_mesh.h"
#include "ui_fixture.h"

namespace engine::testing {
namespace {

class MeshBatchTest : public UiTest {
 protected:
  // The returned reference is the fixture's own mesh, so a test may read either one, and a second
  // call overwrites what the first one returned.
  const UiMesh& Build() {
    Layout();
    content.Collect(*canvas, nullptr);
    BuildCanvasMesh(content, mesh, scratch);
    return mesh;
  }
  Image& Plain(const char* name, Transform* parent = nullptr) { return AddElementWith<Image>(name, parent); }
  Image& Textured(const char* name, const std::shared_ptr<Texture>& texture) {
    Image& image = Plain(name);
    image.SetSprite(Sprite::Create(texture).get());
    return image;
  }
  CanvasContent content;
  UiMesh mesh;
  std::vector<UiLocalVertex> scratch;
};

std::shared_ptr<Texture> MakeTexture(bool withWhite) {
  auto texture =
      std::make_shared<Texture>(glm::ivec2(2), TextureFormat::Rgba8, std::vector<std::uint8_t>(16, 255), false);
  if (withWhite) texture->SetWhiteTexel({0.25f, 0.25f});
  return texture;
}

TEST_F(MeshBatchTest, PlainColourJoinsTexturesThatHaveAWhiteTexel) {
  const auto atlasTexture = MakeTexture(true);
  const Texture& atlas = *atlasTexture;
  Plain("Panel");
  Textured("Icon", atlasTexture);
  Plain("Bar");
  // This line has to come first: it calls Build(), which fills the mesh that the lines below read
  // directly.
  EXPECT_EQ(Build().batches.size(), 1u);
  EXPECT_EQ(mesh.batches[0].texture, &atlas);
  // The panel and the bar now read the white texel; the icon keeps its own corners.
  EXPECT_EQ(mesh.vertices[0].uv, glm::vec2(0.25f));
  // Each image gives six vertices, so the panel has 0 to 5, the icon 6 to 11 and the bar 12 to 17.
  EXPECT_EQ(mesh.vertices[17].uv, glm::vec2(0.25f));
  EXPECT_NE(mesh.vertices[6].uv, glm::vec2(0.25f));
}

TEST_F(MeshBatchTest, TexturesWithoutWhiteTexelAndClipsSplitBatches) {
  const auto photoTexture = MakeTexture(false);
  const Texture& photo = *photoTexture;
  const auto atlasTexture = MakeTexture(true);
  const Texture& atlas = *atlasTexture;
  Plain("Panel");
  Textured("Photo", photoTexture);
  Textured("Icon", atlasTexture);
  RectTransform& viewport = AddElement("Viewport");
  viewport.gameObject().AddComponent<RectMask>();
  Plain("Row", &viewport.transform());
  const UiMesh& built = Build();
  // The panel cannot join the photo, which has no white texel, and the photo and the atlas are
  // different textures. The row is plain and could use the atlas, but its mask gives it another
  // clip, which makes the fourth batch.
  ASSERT_EQ(built.batches.size(), 4u);
  EXPECT_EQ(built.batches[0].texture, nullptr);
  EXPECT_EQ(built.batches[1].texture, &photo);
  EXPECT_EQ(built.batches[2].texture, &atlas);
  EXPECT_EQ(built.batches[3].clip, 0);
  // The viewport has a mask but no image, so four images give 24 vertices.
  EXPECT_EQ(built.vertices.size(), 4u * 6u);
}

TEST_F(MeshBatchTest, TransparentAndDisabledElementsAddNothing) {
  Plain("Shown");
  Plain("Disabled").SetEnabled(false);
  RectTransform& faded = AddElement("Faded");
  faded.gameObject().AddComponent<CanvasGroup>().SetAlpha(0);
  Plain("UnderFaded", &faded.transform());
  // Just "Shown" is left with six vertices. "UnderFaded" is opaque itself and drops out through
  // the zero alpha of the group above it.
  EXPECT_EQ(Build().vertices.size(), 6u);
}

TEST_F(MeshBatchTest, ShadowDrawsAMovedDarkCopyFirst) {
  Image& face = Plain("Face");
  face.SetColor({1, 1, 1, 0.5f});
  auto& shadow = face.gameObject().AddComponent<Shadow>();
  shadow.effectColor = {0, 0, 0, 1};
  shadow.effectDistance = {6, -6};
  const UiMesh& built = Build();
  // Six vertices for the shadow come first and six for the face follow, so vertex i of the shadow
  // matches vertex i + 6 of the face.
  ASSERT_EQ(built.vertices.size(), 12u);
  EXPECT_EQ(built.vertices[0].position - built.vertices[6].position, glm::vec3(6, -6, 0));
  // The shadow's alpha is multiplied by that of the face: 1 * 0.5 = 0.5.
  EXPECT_EQ(built.vertices[0].color, PackColor({0, 0, 0, 0.5f}));
  EXPECT_EQ(built.vertices[6].color, PackColor({1, 1, 1, 0.5f}));
}

// A kept mesh builds only the elements that changed, in their place, and ends up with the same
// triangles and batches as a mesh built from scratch.
class KeptCanvasMeshTest : public MeshBatchTest {
 public:
  // Four images in draw order: Panel, Icon, Fill, Last. The group has no image of its own, so four
  // is the count to expect when everything is built again. This class makes its members public
  // because the change functions in the table below are not members of it.
  void SetUp() override {
    atlas = MakeTexture(true);
    Plain("Panel");
    Textured("Icon", atlas);
    fill = &Plain("Fill");  // after the icon: drawn from the atlas's white texel
    fill->SetType(ImageType::Filled);
    fill->SetFillMethod(FillMethod::Radial360);
    fill->SetFillAmount(0.9f);
    RectTransform& groupRect = AddElement("Group");
    group = &groupRect.gameObject().AddComponent<CanvasGroup>();
    last = &Plain("Last", &groupRect.transform());
  }
  // Brings the kept mesh up to date and checks it against a fresh build.
  void UpdateAndCompare() {
    Layout();
    content.Collect(*canvas, nullptr);
    kept.Update(content, scratch);
    BuildCanvasMesh(content, mesh, scratch);
    const UiMesh& built = kept.mesh();
    // The sizes are asserted first because the loops index both meshes by the length of the fresh
    // one.
    ASSERT_EQ(built.vertices.size(), mesh.vertices.size());
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
      EXPECT_EQ(built.vertices[i].position, mesh.vertices[i].position) << "vertex " << i;
      EXPECT_EQ(built.vertices[i].uv, mesh.vertices[i].uv) << "vertex " << i;
      EXPECT_EQ(built.vertices[i].color, mesh.vertices[i].color) << "vertex " << i;
    }
    ASSERT_EQ(built.batches.size(), mesh.batches.size());
    for (std::size_t b = 0; b < mesh.batches.size(); ++b) {
      EXPECT_EQ(built.batches[b].texture, mesh.batches[b].texture);
      EXPECT_EQ(built.batches[b].first, mesh.batches[b].first);
      EXPECT_EQ(built.batches[b].count, mesh.batches[b].count);
    }
  }
  std::shared_ptr<Texture> atlas;
  Image* fill = nullptr;
  Image* last = nullptr;
  CanvasGroup* group = nullptr;
  CanvasMesh kept;
};

struct KeptChange {
  const char* name;
  // A plain function pointer, so the lambdas in the table cannot capture and reach the fixture
  // through the parameter.
  void (*change)(KeptCanvasMeshTest& t);
  int builtElements;  // by the update after the change; every element when it builds all again
};

class KeptCanvasMeshChangeTest : public KeptCanvasMeshTest, public ::testing::WithParamInterface<KeptChange> {};

TEST_P(KeptCanvasMeshChangeTest, BuildsWhatChangedAndMatchesAFreshBuild) {
  UpdateAndCompare();
  // The second update gets the same content and must build nothing. That shows the count read at
  // the end comes from the change alone.
  kept.Update(content, scratch);
  ASSERT_EQ(kept.builtElements(), 0);
  GetParam().change(*this);
  UpdateAndCompare();
  EXPECT_EQ(kept.builtElements(), GetParam().builtElements);
}

using K = KeptCanvasMeshTest;
INSTANTIATE_TEST_SUITE_P(
    Changes, KeptCanvasMeshChangeTest,
    ::testing::Values(KeptChange{"ColourOfAnElementOnTheAtlasWhite",
                                 [](K& t) {
                                   t.fill->SetColor({1, 0, 0, 1});
                                 },
                                 1},
                      KeptChange{"FillWithFewerTriangles", [](K& t) { t.fill->SetFillAmount(0.2f); }, 1},
                      KeptChange{"Moved",
                                 [](K& t) {
                                   t.last->rectTransform().SetAnchoredPosition({40, 80});
                                 },
                                 1},
                      KeptChange{"GroupAlpha", [](K& t) { t.group->SetAlpha(0.5f); }, 1},
                      KeptChange{"TwoAtOnceOneGrowing",
                                 [](K& t) {
                                   t.fill->SetFillAmount(1);
                                   t.last->SetColor({0, 1, 0, 1});
                                 },
                                 2},
                      KeptChange{"FadedOut", [](K& t) { t.group->SetAlpha(0); }, 4},
                      KeptChange{"Hidden", [](K& t) { t.last->gameObject().SetActive(false); }, 3},
                      KeptChange{"NewTexture", [](K& t) { t.last->SetSprite(Sprite::Create(t.atlas).get()); }, 4}),
    [](const ::testing::TestParamInfo<KeptChange>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine::testing
