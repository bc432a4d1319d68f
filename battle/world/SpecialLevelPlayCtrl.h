#pragma once
// A panel of the battle scene for special levels: a title, a list of goal lines and a countdown.
// Nothing in a battle drives it yet; when enabled it hides its parts.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/UIText.h"

namespace engine {
class World;
}  // namespace engine

namespace game {

class SpecialLevelPlayCtrl : public engine::Behaviour<SpecialLevelPlayCtrl> {
 public:
  /// Return the panel of the current world's battle scene, or nullptr.
  static SpecialLevelPlayCtrl* Instance();
  /// Return the panel of world's battle scene, or nullptr.
  static SpecialLevelPlayCtrl* Instance(engine::World& world);

  /// The title (scene).
  engine::Ref<engine::UIText> levelText;
  /// Parent of the goal lines (scene).
  engine::Ref<engine::Transform> parentTrans;
  /// The goal-line template; each copy carries a UISpecialTextItem (scene).
  engine::Ref<engine::GameObject> itemGo;
  /// The countdown (scene).
  engine::Ref<engine::UIText> countDownText;
  /// The goal lines shown.
  std::vector<engine::Ref<engine::GameObject>> itemList;

  /// Replace the goal lines by one line per text, in order (the wave is not used).
  void CreateTargetData(int wave, const std::vector<std::string>& textStrList);
  /// Show the countdown as "MM:SS" of the whole seconds of timeF (negative shows 00:00).
  void RefreshTime(float timeF);
  /// Return the countdown text of timeF ("02:05" for 125.9).
  static std::string FormatTime(float timeF);

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void Awake() override;
  void OnEnable() override;
};

}  // namespace game
