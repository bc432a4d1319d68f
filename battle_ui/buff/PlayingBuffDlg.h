#pragma once
// The start-buff dialog (dialog 6): before the first wave it offers two random start buffs; the
// player marks one and buys it with a video or diamonds, or closes the dialog. Either way the
// battle then goes on to the first wave choice (or the drop hint before level 3 is passed);
// with fewer than two buffs to offer it hides at once and skips all of that.
#include <string>
#include <vector>

#include "core/ui/NewUIDlg.h"
#include "engine/Object.h"
#include "engine/UIButton.h"
#include "engine/UIImage.h"
#include "engine/UIText.h"

namespace engine {
class GameObject;
class UICanvasGroup;
}  // namespace engine

namespace game {

class UIPlayBuffItem;
class WaveSelectConfig;

class PlayingBuffDlg : public engine::Behaviour<PlayingBuffDlg, NewUIDlg> {
 public:
  /// The persisted flag of the once-per-player shake hint.
  static constexpr const char* Key_Wickmere_ShakeHintTip = "Key_Wickmere_ShakeHintTip";
  /// Tries per slot to draw an id not drawn yet before the slot is given up.
  static constexpr int kMaxRedraws = 100;

  /// The player's diamonds; the price in diamonds and its text.
  engine::Ref<engine::UIText> diamondText;
  int diamondNum = 10;
  engine::Ref<engine::UIText> diamondBuyText;
  /// The choice panel and the result panel.
  engine::Ref<engine::GameObject> selectPanel, showPanel;
  /// The two offer slots.
  std::vector<engine::Ref<UIPlayBuffItem>> itemList;
  /// The two buy buttons.
  engine::Ref<engine::UIButton> diamondBtn, videoBtn;
  /// The normal and the tutorial look of the video button.
  engine::Ref<engine::GameObject> normalVideoGo, guideVideoGo;
  /// The result panel's card.
  engine::Ref<engine::UIText> nameText_2;
  engine::Ref<engine::UIImage> iconImage_2;
  engine::Ref<engine::UIText> destribeText_2;
  engine::Ref<engine::UIImage> upTypeImage;
  std::vector<std::string> upTypeSprites;
  /// The marked offer (0: none).
  int curBuffId = 0;
  /// The wave-buff table.
  const WaveSelectConfig* selectConfig = nullptr;
  /// Presses of the diamond button in this showing.
  int diamondClickNum = 0;

  /// Lay out the dialog (slots "SelectPanel/Item0..1", buttons "SelectPanel/VideoBtn",
  /// "SelectPanel/DiamondBtn", "CloseBtn").
  static void Layout(engine::GameObject& root, PlayingBuffDlg& dlg);

  /// Build the pool and draw the two offers; returns the ids drawn.
  std::vector<int> StartRandomBuff();
  /// Return the start-buff pool of the carried cards, in pool order.
  std::vector<int> BuildPool() const;
  /// Mark an offer; the buy buttons are usable only while one is marked.
  void Select(int buffId);
  /// Take the marked buff and show it, then close and go on.
  void Success();
  /// Take the marked buff when isSuccess.
  void Buy(bool isSuccess);

  /// Video button: the marked buff for a video.
  void Btn_OnVideoClick();
  /// Diamond button: the marked buff for diamonds.
  void Btn_OnDiamondBuyClick();
  /// Close button: no buff, go on.
  void Btn_OnCloseClick();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ClosingSteps();
  void RefreshDiamondText();

  engine::Ref<engine::UICanvasGroup> group_;
  bool taking_ = false;
};

}  // namespace game
