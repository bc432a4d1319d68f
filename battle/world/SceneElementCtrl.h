#pragma once
// The battle scene's two looks: the normal one (light on, water shown, bright ambient) and the
// dark secret one the hidden combo unlocks (light off with a double flash every 5.4 s of real
// time, water hidden, black ambient).
#include <memory>

#include "engine/Component.h"
#include "engine/Light.h"
#include "engine/Sequence.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace game {

class SceneElementCtrl : public engine::Behaviour<SceneElementCtrl> {
 public:
  /// Light intensity of the normal look.
  static constexpr float kNormalIntensity = 0.7f;

  /// Return the controller of the current world's battle scene, or nullptr.
  static SceneElementCtrl* Instance();
  /// Return the controller of world's battle scene, or nullptr.
  static SceneElementCtrl* Instance(engine::World& world);

  /// The scene's main light (scene).
  engine::Ref<engine::Light> m_Light;
  /// The scene's water (scene).
  engine::Ref<engine::GameObject> waterGo;
  /// The flicker of the secret look, while it runs.
  std::shared_ptr<engine::Sequence> m_Sequence;

  /// Show the normal look when isNormal, else the secret look.
  void SetElement(bool isNormal);
  /// Show the normal look (stops the flicker).
  void RevertElement();
  /// Show the secret look and start its endless real-time flicker.
  void SetSecretElement();

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void StopFlicker();
};

}  // namespace game
