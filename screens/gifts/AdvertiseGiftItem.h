#pragma once
// One ad-gift button of the Level tab with its countdown. A press opens the gift tip, or pays
// the free gift at once.
#include <string>

#include "core/config/AdvertiseGiftInfo.h"
#include "engine/Component.h"
#include "engine/UIText.h"

namespace game {

class AdvertiseGiftItem : public engine::Behaviour<AdvertiseGiftItem> {
 public:
  /// The statistics scene code of the free gift's coins and diamonds.
  static constexpr int kFreeGiftSceneCode = 211;

  /// The countdown.
  engine::Ref<engine::UIText> timeText;
  /// The gift kind of the button.
  AdvertiseGiftEnum giftEnum = AdvertiseGiftEnum::PassLevel;

  /// Return seconds as whole minutes and remaining whole seconds, "MM:SS" (3725 -> "62:05").
  static std::string FormatTime(float seconds);

  /// Take the gift kind.
  void InitData(AdvertiseGiftEnum kind);
  /// Show the kind's seconds left.
  void UpdateTimer();
  /// The button: open the gift tip, or pay the free gift.
  void Btn_OnOpenClick();

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void Update() override;
};

}  // namespace game
