#pragma once
// Dialog 4: stamina for diamonds, stamina for rewarded videos (more for the first three of the
// day) and a daily chest that opens after three videos.
#include <vector>

#include "core/config/ReferencedIds.h"
#include "core/ui/NewUIDlg.h"
#include "engine/Math.h"
#include "engine/Transform.h"
#include "engine/UIImage.h"
#include "engine/UIText.h"

namespace game {

class PowNumDlg : public engine::Behaviour<PowNumDlg, NewUIDlg> {
 public:
  /// Stamina bought with diamonds.
  int powNum = 10;
  /// Diamond price.
  int diamondNum = 50;
  engine::Ref<engine::UIText> powNumText_Diamond;
  engine::Ref<engine::UIText> diamondText;
  engine::Ref<engine::GameObject> diamondBlackGo;  // cover of the diamond button
  engine::Ref<engine::UIText> timesText;
  /// Base stamina of one video.
  int powNum_ad = 5;
  engine::Ref<engine::UIText> powNumText_Video;
  engine::Ref<engine::GameObject> videoBlackGo;  // cover of the video button
  engine::Ref<engine::UIImage> fillImage;        // progress bar to the daily chest
  /// Chest row of the daily chest.
  int boxId = ReferencedIds::kStaminaBox;
  engine::Ref<engine::GameObject> getGo;  // the chest's taken marker
  /// Progress points; the last one is the chest.
  std::vector<engine::Ref<engine::UIImage>> fillPointImageList;
  /// The tint of a passed point and of the taken chest.
  engine::Color greyMat{0.5f, 0.5f, 0.5f, 1.0f};
  engine::Ref<engine::Transform> powTrans;  // start of the stamina fly effect
  /// Stamina the next video gives.
  int naturalPowNum_Ad = 5;
  /// Purchases clicked since the dialog was shown.
  int diamondClickNum = 0;

  /// Lay out the dialog ("Panel" with "DiamondBtn", "VideoBtn", "BoxBtn", "ExitBtn", the bar
  /// "Fill" and points "Point_0".."Point_3"), with its pop animation.
  static void Layout(engine::GameObject& root, PowNumDlg& dlg);

  /// Show today's counters.
  void Refresh();
  /// Buy stamina for diamonds.
  void Btn_OnDiamondBuyClick();
  /// Play a rewarded video for stamina.
  void GetPowByWatchVideo();
  /// Open the daily chest.
  void Btn_OnBoxClick();
  /// Close.
  void Btn_OnExitClick();
  /// The video's outcome.
  void CallBack(bool success);
  /// Credit num stamina (above the cap), close and fly the stamina icon.
  void GetAward(int num);
  /// Return the stamina a video gives with v videos left today.
  int VideoPow(int v) const;

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void OnEnable() override;
};

}  // namespace game
