#pragma once
// The battle scene's map controller: builds the map of a level from its template (a copy under
// this object), wires it to the spawner and the camera, and holds the scene's map assets (water
// and lava surfaces, splash effects, map-change pieces, effect templates). Every battle part
// reaches the current map and its spawner through Instance()->m_MapClip / m_EnemySpawner.
//
// Mended here: a controller that starts after a start button already built its battle's map
// (the scene was loaded inside that frame) keeps that map instead of building it again a frame
// later, which lost the preset traps placed on it.
#include <vector>

#include "battle/map/GroundPrefabC.h"
#include "battle/map/HurtLevel.h"
#include "core/config/LevelInfo.h"
#include "engine/Component.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace game {

class EnemySpawner;
class MapClip;
class MapElementCtrl;

class MapControl : public engine::Behaviour<MapControl> {
 public:
  /// Return the controller of the current world's battle scene, or nullptr.
  static MapControl* Instance();
  /// Return the controller of world's battle scene, or nullptr.
  static MapControl* Instance(engine::World& world);

  /// The copy of the current level template.
  engine::Ref<engine::GameObject> curLevelMode;
  /// The current copy's map.
  engine::Ref<MapClip> m_MapClip;
  /// The current copy's spawner.
  engine::Ref<EnemySpawner> m_EnemySpawner;
  /// Test mode (scene): the scene starts on testLevel and every level can be chosen.
  bool isOpenTest = false;
  int testLevel = 1;
  /// The current map was built by CreateMap (normal or endless) rather than CreateMapPro.
  bool isNormalLevel = true;
  /// The row of the current map.
  LevelInfo curLevelInfo;
  /// The path preview light and its interval (scene).
  engine::Ref<engine::GameObject> sweepLightEffectGo;
  float intervalTime = 2.0f;
  /// The marker shown at born points (scene).
  engine::Ref<engine::GameObject> pupplePrefab;
  /// Hit powers by blow size (scene).
  std::vector<HurtLevel> m_hurtLevel;
  /// The scene's water and lava surfaces.
  engine::Ref<MapElementCtrl> waterElementCtrl, magmaElementCtrl;
  /// Splashes of an enemy sinking into water and into lava (scene).
  engine::Ref<engine::GameObject> effectDrowing_1, effectDrowing_2;
  /// Replacement pieces per chapter, for the map change (scene).
  std::vector<GroundPrefabC> groundPrefabList;
  /// Effects of the map change (scene).
  engine::Ref<engine::GameObject> groundUnitHideEffect, groundUnitShowEffect, quakeEffect;
  /// Effects of the whole-battle effects on enemies (scene).
  std::vector<engine::Ref<engine::GameObject>> thunderstormWeatherEffect, electricShockEffect;
  engine::Ref<engine::GameObject> electricShockEffect_2, attackBurnEffect, iceThronEffect, icicleEffect;

  /// Build the map of a normal or endless level (row index of the level table).
  void CreateMap(int level);
  /// Build the map of a special level (row index of the special-level table).
  void CreateMapPro(int level);
  /// Return the splash for an enemy dying in the terrain; isNormal false for lava.
  engine::GameObject* GetDrowingWaterEffect(bool& isNormal) const;
  /// Return replacement piece id of the current level's chapter, or nullptr.
  engine::GameObject* GetGroundPrefab(int id) const;
  /// Give the water and lava surfaces the materials of a difficulty.
  void SetElementMaterial(int difficultyId);

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void Awake() override;
  void Start() override;

 private:
  void Build(int level, bool isNormal);
  void InitData(const LevelInfo& row, bool isNormal);
};

}  // namespace game
