#pragma once
// One star button of the rating prompt: lit or unlit, and a press hands its star number to the
// prompt that owns it.
#include "engine/Component.h"
#include "engine/GameObject.h"

namespace game {

class DiscussTip;

class UIStartItem : public engine::Behaviour<UIStartItem> {
 public:
  /// The star's number, 1 to 5.
  int starId = 1;
  /// The look of a lit star.
  engine::Ref<engine::GameObject> lightGo;
  /// The prompt that owns the star (set each time the prompt is shown).
  engine::Ref<DiscussTip> owner;

  /// Take the prompt the star reports to.
  void InitData(DiscussTip* tip);
  /// Show the star lit or not.
  void SetLight(bool on);
  /// True while the star shows lit.
  bool IsLight() const;
  /// The star's button: choose this many stars.
  void Btn_OnClick();

  void VisitFields(engine::FieldVisitor& v) override;
};

}  // namespace game
