#pragma once
// The picture of the battle: a world pass of the frame renderer that draws what the battle camera
// sees: the ground pieces as boxes of their colliders (so a tap on a drawn cell hits that cell),
// placement highlights, trap ranges, no-trap marks and the slide of sliding walls on their tops,
// the traps with their facing and charge, the enemies by kind and size with their status marks,
// props, coins, the house and its shield, the born points and the wave preview lights. Colours
// and shapes of named things come from PlaceholderArt. Nothing is drawn or gathered until a
// picture is asked for.
#include <string>
#include <string_view>

#include "battle/map/GroundType.h"
#include "engine/Component.h"

namespace engine {
class Camera;
class Painter;
}  // namespace engine

namespace game {

class GroundUnit;

class BattleView : public engine::Behaviour<BattleView> {
 public:
  BattleView() = default;
  // A copy registers a pass of its own when enabled.
  BattleView(const BattleView& o) : engine::Behaviour<BattleView>(o) {}
  BattleView& operator=(const BattleView&) = delete;

  /// Art names of the ground pieces (PlaceholderArt keys).
  static constexpr const char* kFloorArt = "ground_floor";
  static constexpr const char* kWallArt = "ground_wall";
  static constexpr const char* kWaterArt = "ground_water";
  static constexpr const char* kLavaArt = "ground_lava";
  static constexpr const char* kHoleArt = "ground_hole";
  static constexpr const char* kNoTrapArt = "ground_notrap";
  static constexpr const char* kHighlightArt = "ground_highlight";
  static constexpr const char* kSlidingArt = "ground_sliding";
  static constexpr const char* kRangeArt = "trap_range";
  static constexpr const char* kBornArt = "born_point";
  static constexpr const char* kPreviewArt = "wave_preview";

  /// Return the art name of a piece type (water reads as lava on the lava chapters).
  static const char* GroundArt(GroundType type, bool lava);
  /// Return the colour of a piece's top face as drawn (its art colour; sides are darker).
  static engine::Color TopColour(GroundType type, bool lava);
  /// Return the art name of a scene object: its name without a copy suffix.
  static std::string KindName(std::string_view objectName);

  /// True when camera is the one the player looks at the battle through (the main camera, or
  /// the developer camera while it is on); the interface and guide cameras only copy its pose.
  bool ShowsBattle(const engine::Camera& camera) const;
  /// True when the current map's water is lava.
  bool IsLavaMap() const;
  /// Draw the battle as camera sees it (nothing for a camera that does not show the battle).
  void Draw(engine::Painter& painter, const engine::Camera& camera);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  int passId_ = 0;
};

}  // namespace game
