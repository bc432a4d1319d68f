#pragma once
// Scrolls a material's main texture at a constant speed on game time (running water, conveyor
// belts). The material is changed in place, so every object that shares it scrolls with it; at
// time scale 0 it stands still.
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Material.h"

namespace game {

class MaterialOffsetAnimation : public engine::Behaviour<MaterialOffsetAnimation> {
 public:
  /// The material scrolled; when not set, the one named materialName in the MaterialLibrary,
  /// else the shared material of this object's renderer.
  std::shared_ptr<engine::Material> material;
  /// Name of the material in the library (data).
  std::string materialName;
  /// The offset last written.
  engine::Vector2 offset{};
  /// Kept with the component; nothing reads it.
  float targetOffsetX = 2.5f;
  /// Texture units per second along x.
  float offsetXspeed = 0.0f;
  /// Texture units per second along y.
  float offsetYspeed = 0.0f;
  /// The offset reached along x.
  float x = 0.0f;
  /// The offset reached along y.
  float y = 0.0f;

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void OnEnable() override;
  void Update() override;
};

}  // namespace game
