/*
 * Checks how shader values are looked up and how a mesh renderer's bounds follow its transform. A
 * renderer's own property values come first and the shared material's are the fallback, so two
 * renderers can share a material and still differ. Properties may be addressed by name or by
 * predefined id, and both must reach the same value.
 */
#include "engine/render/material.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/render/mesh_builders.h"
#include "engine/render/mesh_renderer.h"
#include "tests/engine/core/engine_fixture.h"

namespace engine {
namespace {

using MaterialTest = testing::EngineTest;

TEST_F(MaterialTest, RendererValuesOverrideTheSharedMaterialOnly) {
  auto material = std::make_shared<Material>();
  material->SetFloat("_Fill", 0.25f);
  auto mesh = std::make_shared<Mesh>(Meshes::Box());
  auto& first = scene().CreateObject("A").AddComponent<MeshRenderer>(mesh, material);
  auto& second = scene().CreateObject("B").AddComponent<MeshRenderer>(mesh, material);

  EXPECT_FLOAT_EQ(first.GetFloat("_Fill"), 0.25f) << "falls back to the material";
  // Read, change, write back: the way a fill bar updates its renderer.
  PropertyBlock block;
  first.GetPropertyBlock(block);
  block.SetFloat("_Fill", 0.8f);
  first.SetPropertyBlock(block);
  // Set by id after the block was written back, then read by name below. The earlier "_Fill"
  // override has to survive this, so a single set adds to the block instead of replacing it.
  first.SetFloat(ShaderProperty::HsvS, -1);

  EXPECT_FLOAT_EQ(first.GetFloat("_Fill"), 0.8f);
  EXPECT_FLOAT_EQ(first.GetFloat("_HSV_S"), -1);
  EXPECT_FLOAT_EQ(second.GetFloat("_Fill"), 0.25f);
  // Neither the second renderer nor the material sets this, so it reads as 0.
  EXPECT_FLOAT_EQ(second.GetFloat("_HSV_S"), 0);
  EXPECT_FLOAT_EQ(material->GetFloat("_Fill"), 0.25f);
}

TEST_F(MaterialTest, PropertyIdsAreStableAndDistinct) {
  EXPECT_EQ(PropertyToID("_HSV_V"), ShaderProperty::HsvV);
  EXPECT_EQ(PropertyToID("_FillAmount"), ShaderProperty::FillAmount);
  EXPECT_NE(ShaderProperty::Fill, ShaderProperty::FillAmount);
  EXPECT_NE(PropertyToID("_Something"), PropertyToID("_SomethingElse"));
}

TEST_F(MaterialTest, WorldBoundsFollowTheTransform) {
  auto& renderer = scene().CreateObject("Box").AddComponent<MeshRenderer>(std::make_shared<Mesh>(Meshes::Box()),
                                                                          std::make_shared<Material>());
  renderer.transform().SetPosition({3, 1, 0});
  // The default box has half extents of 0.5. Doubling x makes that extent 0.5 * 2 = 1, while y
  // stays at 0.5.
  renderer.transform().SetLocalScale({2, 1, 1});
  const Bounds bounds = renderer.bounds();
  EXPECT_NEAR(bounds.center.x, 3, 1e-5f);
  EXPECT_NEAR(bounds.extents.x, 1, 1e-5f);
  EXPECT_NEAR(bounds.extents.y, 0.5f, 1e-5f);
}

}  // namespace
}  // namespace engine
