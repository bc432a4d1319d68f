#pragma once
// The ad-gift tip (tip 12), opened with the gift kind as its int parameter: the kind's title and
// contents for the player's progress (chest, trap cards, diamonds, coins) and a video button
// that claims them and ends the gift. Closing it leaves the gift running.
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/config/AdvertiseGiftInfo.h"
#include "core/services/Sprite.h"
#include "core/ui/NewUITip.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/UIText.h"
#include "platform/AdLocation.h"
#include "screens/gifts/UIGiftItem.h"

namespace game {

class AdvertiseGiftTip : public engine::Behaviour<AdvertiseGiftTip, NewUITip> {
 public:
  /// The statistics scene code of a gift claimed by video.
  static constexpr int kVideoGiftSceneCode = 301;

  engine::Ref<engine::UIText> titleText;
  /// The coin and diamond icons.
  Sprite goldSp{"icon_gold"};
  Sprite diamondSp{"icon_diamond"};
  /// Chest icons by chest type 201 to 206.
  std::array<Sprite, 6> boxSprites{Sprite{"box_1"}, Sprite{"box_2"}, Sprite{"box_3"},
                                   Sprite{"box_4"}, Sprite{"box_5"}, Sprite{"box_6"}};
  /// Reward frames: 0 chest and coins, 1 diamonds, 2 to 5 cards of rising quality.
  std::array<Sprite, 6> itemLoadSprites{Sprite{"frame_common"}, Sprite{"frame_diamond"}, Sprite{"frame_white"},
                                        Sprite{"frame_blue"},   Sprite{"frame_purple"},  Sprite{"frame_orange"}};
  /// The entry template (hidden).
  engine::Ref<engine::GameObject> itemGo;
  /// The parent of the entries.
  engine::Ref<engine::Transform> groupTrans;
  /// The entries shown.
  std::vector<engine::Ref<UIGiftItem>> itemList;
  /// The video's ad location.
  AdLocation m_AdLocation = AdLocation::AdvertiseGift_Diamond;
  /// The contents shown (none until a kind was handed over).
  std::optional<AdvertiseGiftInfo> m_Data;
  /// The kind shown.
  AdvertiseGiftEnum giftEnum = AdvertiseGiftEnum::PassLevel;
  /// Its tip component (itself).
  engine::Ref<NewUITip> _tip;

  /// Lay out the tip: "Title", "Group" with the template "Item" ("Frame", "Icon", "Num"),
  /// "VedioBtn", "CloseBtn".
  static void Layout(engine::GameObject& root, AdvertiseGiftTip& tip);
  /// Return the title of a kind's tip.
  static const char* TitleOf(AdvertiseGiftEnum kind);

  /// Take the gift kind (an int parameter) and show its contents.
  void SetParams(const ParamsPtr& p);
  /// Claim the gift by watching a video.
  void Btn_OnVedioClick();
  /// The video's outcome: pay the gift and end it on success.
  void CallBack(bool isSuccess);
  /// Hide the tip; the gift keeps running.
  void Btn_OnCloseClick();

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void RebuildItems();
  void AddItem(const Sprite& frame, const Sprite& icon, int num);
  Sprite FrameAt(int index) const;
  void HideTip();
  // A showing's serial: a video answer of an earlier showing is dropped.
  uint64_t showSerial_ = 0;
};

}  // namespace game
