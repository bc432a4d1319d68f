#pragma once
// The new enemy tip (tip 3): introduces an enemy kind with its card of stats and closes itself
// after hideTime seconds of real time (the game's time scale is 0 while it shows), resuming the
// battle. During tutorial step 105 it is drawn above the tutorial overlay.
#include "battle_ui/TipPopTweens.h"
#include "core/ui/NewUITip.h"
#include "engine/UIImage.h"
#include "engine/UIText.h"

namespace game {

class NewEnemyTip : public engine::Behaviour<NewEnemyTip, NewUITip> {
 public:
  /// The tip's entry animation, played when it shows, and its length in seconds.
  static constexpr const char* kShowClip = "NewEnemyTip";
  static constexpr float kShowClipLength = 0.35f;

  NewEnemyTip() = default;
  /// A copy starts idle, with the original's widgets.
  NewEnemyTip(const NewEnemyTip& o)
      : Behaviour(o), iconImage(o.iconImage), nameText(o.nameText), typeText(o.typeText),
        describeText(o.describeText), hpText(o.hpText), speedText(o.speedText), weightText(o.weightText),
        otherText(o.otherText), hideTime(o.hideTime) {}

  engine::Ref<engine::UIImage> iconImage;    ///< the enemy's picture
  engine::Ref<engine::UIText> nameText;      ///< name
  engine::Ref<engine::UIText> typeText;      ///< kind
  engine::Ref<engine::UIText> describeText;  ///< description
  engine::Ref<engine::UIText> hpText;        ///< "HP: ..."
  engine::Ref<engine::UIText> speedText;     ///< "Speed: ..."
  engine::Ref<engine::UIText> weightText;    ///< "Weight: ..."
  engine::Ref<engine::UIText> otherText;     ///< "Other: ..." (its line hides for "0")
  /// Real seconds until the tip closes itself.
  float hideTime = 2.0f;
  /// Real seconds shown so far.
  float curTime = 0.0f;
  /// The tip has closed itself.
  bool isHide = false;

  /// Lay out the tip: "Icon", "Name", "Type", "Describe", "Hp", "Speed", "Weight", line "OtherLine".
  static void Layout(engine::GameObject& root, NewEnemyTip& tip);
  /// Show the tip: pause the battle and pop it in (independent of the time scale).
  void Show() override;
  /// Shrink the tip away, then hide it (the battle stays as it is).
  void Hide() override;
  /// Close now: hide, restore the battle's time scale and resume the battle.
  void HideClick();
  /// Restart the auto-close timer.
  void StartCountDown();

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void OnParam(const ParamsPtr& p);
  TipPopTweens pop_;
};

}  // namespace game
