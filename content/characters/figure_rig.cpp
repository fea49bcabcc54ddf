#include "content/characters/figure_rig.h"

#include <memory>
#include <string>

#include "engine/assets/asset_registry.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/render/material.h"
#include "engine/render/mesh_builders.h"
#include "engine/render/mesh_renderer.h"

namespace content {
namespace {

class RigBuilder {
 public:
  explicit RigBuilder(engine::GameObject& character)
      : scene_(&character.scene()), assets_(&engine::AssetRegistry::Of(character.scene().engine())) {
    material_ = assets_->GetMaterial(
        "figure_body", [] { return std::make_shared<engine::Material>(engine::Colors::white, "FigureBody"); });
  }

  engine::Transform& Joint(const char* name, engine::Transform& parent, glm::vec3 localPosition) {
    engine::GameObject& joint = scene_->CreateObject(name, &parent);
    joint.transform().SetLocalPosition(localPosition);
    return joint.transform();
  }

  // A body part fixed to a joint.
  void Part(FigureRig& rig, engine::Transform& joint, const char* mesh, const engine::AssetRegistry::MeshMaker& make,
            glm::vec3 localPosition, BodyRegion region, glm::vec3 scale = glm::vec3(1)) {
    // The mesh gets its own object so that its offset and scale stay off the joint; a scale on the
    // spine itself would squash the head and arms too. Names can repeat: head, nose and eyes are
    // each called HeadMesh.
    engine::GameObject& part = scene_->CreateObject(std::string(joint.gameObject().name()) + "Mesh", &joint);
    part.transform().SetLocalPosition(localPosition);
    part.transform().SetLocalScale(scale);
    auto& renderer = part.AddComponent<engine::MeshRenderer>(assets_->GetMesh(mesh, make), material_);
    rig.parts.push_back({&renderer, region});
  }

 private:
  engine::Scene* scene_;
  engine::AssetRegistry* assets_;
  std::shared_ptr<engine::Material> material_;
};

}  // namespace

FigureRig BuildFigureRig(engine::GameObject& character) {
  using engine::Meshes::Box;
  using engine::Meshes::Capsule;
  using engine::Meshes::Cylinder;
  using engine::Meshes::Sphere;
  RigBuilder b(character);
  FigureRig rig;
  engine::Transform& model = b.Joint("Model", character.transform(), {0, 0, 0});
  rig.model = &model;
  engine::Transform& hips = b.Joint("Hips", model, {0, 0.95f, 0});
  rig.hips = &hips;
  // Rounded hips under a belt, the thighs set into them.
  b.Part(rig, hips, "figure_pelvis", [] { return Sphere(0.235f, 12, 7); }, {0, -0.01f, 0}, BodyRegion::Trousers,
         {1.0f, 0.62f, 0.8f});
  b.Part(rig, hips, "figure_belt", [] { return Cylinder(0.222f, 0.07f, 12); }, {0, 0.1f, 0}, BodyRegion::Belt,
         {1.0f, 1.0f, 0.8f});
  engine::Transform& spine = b.Joint("Spine", hips, {0, 0.1f, 0});
  rig.spine = &spine;
  b.Part(rig, spine, "figure_torso", [] { return Capsule(0.26f, 0.74f, 8, 3); }, {0, 0.28f, 0}, BodyRegion::Shirt,
         {1.0f, 1.0f, 0.75f});
  engine::Transform& head = b.Joint("Head", spine, {0, 0.62f, 0});
  rig.head = &head;
  b.Part(
      rig, head, "figure_neck", [] { return Cylinder(0.085f, 0.2f, 8); }, {0, 0.08f, 0}, BodyRegion::Skin);
  b.Part(rig, head, "figure_head", [] { return Sphere(0.25f, 12, 8); }, {0, 0.33f, 0}, BodyRegion::Skin,
         {1.0f, 1.04f, 0.96f});
  // A face big enough to read from the follow camera above and behind: eyes, brows, nose and mouth
  // on the upper half of the front, ears that show from behind.
  b.Part(
      rig, head, "figure_nose", [] { return Sphere(0.045f, 6, 4); }, {0, 0.3f, 0.245f}, BodyRegion::Skin);
  b.Part(
      rig, head, "figure_mouth",
      [] {
        return Box({0.11f, 0.028f, 0.04f});
      },
      {0, 0.215f, 0.205f}, BodyRegion::Mouth);
  for (const float side : {-1.0f, 1.0f}) {
    b.Part(rig, head, "figure_eye", [] { return Sphere(0.046f, 8, 5); }, {0.09f * side, 0.36f, 0.205f},
           BodyRegion::Eyes, {1.0f, 1.25f, 0.8f});
    b.Part(
        rig, head, "figure_brow",
        [] {
          return Box({0.08f, 0.02f, 0.03f});
        },
        {0.095f * side, 0.45f, 0.19f}, BodyRegion::Hair);
    b.Part(rig, head, "figure_ear", [] { return Sphere(0.06f, 6, 4); }, {0.245f * side, 0.32f, 0}, BodyRegion::Skin,
           {0.5f, 1.0f, 0.8f});
  }

  for (const float side : {-1.0f, 1.0f}) {
    const bool left = side < 0;
    const std::string prefix = left ? "Left" : "Right";
    engine::Transform& upperArm = b.Joint((prefix + "UpperArm").c_str(), spine, {0.29f * side, 0.5f, 0});
    b.Part(
        rig, upperArm, "figure_upper_arm", [] { return Capsule(0.085f, 0.36f, 6, 2); }, {0, -0.14f, 0},
        BodyRegion::Shirt);
    engine::Transform& lowerArm = b.Joint((prefix + "LowerArm").c_str(), upperArm, {0, -0.29f, 0});
    b.Part(
        rig, lowerArm, "figure_lower_arm", [] { return Capsule(0.065f, 0.3f, 6, 2); }, {0, -0.13f, 0},
        BodyRegion::Skin);
    engine::Transform& hand = b.Joint((prefix + "Hand").c_str(), lowerArm, {0, -0.27f, 0});
    b.Part(
        rig, hand, "figure_hand", [] { return Sphere(0.08f, 8, 5); }, {0, -0.04f, 0}, BodyRegion::Hands);
    (left ? rig.leftHand : rig.rightHand) = &hand;

    engine::Transform& upperLeg = b.Joint((prefix + "UpperLeg").c_str(), hips, {0.12f * side, -0.06f, 0});
    b.Part(
        rig, upperLeg, "figure_upper_leg", [] { return Capsule(0.1f, 0.46f, 6, 2); }, {0, -0.2f, 0},
        BodyRegion::Trousers);
    engine::Transform& lowerLeg = b.Joint((prefix + "LowerLeg").c_str(), upperLeg, {0, -0.42f, 0});
    b.Part(
        rig, lowerLeg, "figure_lower_leg", [] { return Capsule(0.085f, 0.44f, 6, 2); }, {0, -0.2f, 0},
        BodyRegion::Trousers);
    engine::Transform& foot = b.Joint((prefix + "Foot").c_str(), lowerLeg, {0, -0.4f, 0});
    b.Part(
        rig, foot, "figure_foot",
        [] {
          return Box({0.15f, 0.1f, 0.28f});
        },
        {0, -0.02f, 0.06f}, BodyRegion::Shoes);
  }
  // The carried stack stands on the back, from the belt up, a quarter again its loose size.
  rig.holder = &b.Joint("Holder", spine, {0, 0.05f, -0.34f});
  rig.holder->SetLocalScale(glm::vec3(1.25f));
  rig.cleanerHolder = &b.Joint("CleanerHolder", *rig.rightHand, {0, -0.08f, 0.05f});
  return rig;
}

}  // namespace content
