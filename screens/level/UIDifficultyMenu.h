#pragma once
// The difficulty switch of the level panel: shows the current difficulty and, when pressed,
// moves the panel to the next one (normal 1 -> hard 2 -> normal 1), refusing a locked one.
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"

namespace game {

class UIDifficultyMenuItem;

class UIDifficultyMenu : public engine::Behaviour<UIDifficultyMenu> {
 public:
  /// Where the switch slides to while it changes.
  static constexpr float kSlideX = -166.0f;
  /// How long each half of the slide takes, in seconds.
  static constexpr float kSlideTime = 0.3f;
  /// The toast of a locked hard mode.
  static constexpr const char* kLockedToast = "Unlock the hard mode by passing Stage 2-3";

  /// Item i stands for difficulty i + 1.
  std::vector<engine::Ref<UIDifficultyMenuItem>> itemList;

  /// Lay out a switch with one item per difficulty under parent as "name" ("Item1", "Item2").
  static UIDifficultyMenu* Create(engine::GameObject& parent, const std::string& name,
                                  engine::Vector2 pos, int count = 2);

  /// Show difficulty id without animation.
  void Change(int id);
  /// The press of the item of difficulty id: switch to the next difficulty.
  void Select(int id);

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void Awake() override;

 private:
  void ShowOnly(int id);
};

}  // namespace game
