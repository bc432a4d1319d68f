#pragma once
// The chest dialog (dialog 2): draws and credits a chest request at once, then lets the player
// open the awards one by one by tapping the chest, or skip to the summary. A video on the
// summary multiplies the diamond awards by five. Closing returns to the main window.
#include <string>
#include <vector>

#include "core/services/OpenBoxInfo.h"
#include "core/services/Sprite.h"
#include "core/ui/NewUIDlg.h"
#include "screens/chest/Chest.h"

namespace engine {
class Animator;
class GameObject;
class Transform;
class UIImage;
class UIText;
}  // namespace engine

namespace game {

class UIAwardItem;

class ChestDlg : public engine::Behaviour<ChestDlg, NewUIDlg> {
 public:
  /// The award record of the draw.
  using Chest = game::Chest;

  /// Popup template and list item template (hidden).
  engine::Ref<engine::GameObject> itemGo, itemGo_2;
  /// Parent of the list items.
  engine::Ref<engine::Transform> chestContent;
  engine::Ref<engine::UIImage> boxImage;
  /// Six chest pictures, index 0 for Quality1.
  std::vector<std::string> boxSprites;
  engine::Ref<engine::Animator> m_animator;
  Sprite coinSprite{"icon_coin"};
  Sprite diamondSprite{"icon_diamond"};
  /// Chest view, summary view and the extra view (kept hidden).
  engine::Ref<engine::GameObject> chestPanelGo, endPanelGo, extraPanelGo;
  /// Remaining-awards counter.
  engine::Ref<engine::UIText> awardNumText;
  /// The summary's video button.
  engine::Ref<engine::GameObject> extraCardBtnGo;
  engine::Ref<engine::GameObject> fiveDiamondEffect;
  /// Parent of the opening effect.
  engine::Ref<engine::Transform> m_effectTf;

  /// The request being shown.
  OpenBoxInfo m_OpenBoxInfo;
  /// The drawn awards in order.
  std::vector<Chest> chestList;
  /// One list widget per award, same order.
  std::vector<engine::Ref<UIAwardItem>> itemList;
  /// Awards not yet opened.
  int curBoxNum = 0;
  /// An opening is playing (chest taps are ignored).
  bool isOpen = false;
  /// Animator state played on each opening.
  std::string openChestName = "Chest_01";
  /// The popup of the award being opened.
  engine::Ref<UIAwardItem> poupupMode;
  /// The pooled opening effect now shown.
  engine::Ref<engine::GameObject> m_currEffect;

  /// Lay out the dialog: "ChestPanel" (button "BoxBtn", "OpenAllBtn", label "AwardNum", list
  /// "Content"), "EndPanel" (list "Content", "ExtraCardBtn", "CloseBtn").
  static void Layout(engine::GameObject& root, ChestDlg& dlg);

  /// Show the chest view; with a request (the carrier's OpenBoxInfo) draw and list it.
  void SetParamsInfo(const ParamsPtr& p);
  /// Draw and credit the chest chestId for the current request.
  std::vector<Chest> GetListChest(int chestId);
  /// The replace rule of the current request.
  Chest NewSpecialDetect(const Chest& award, int s);
  /// Credit one award for the current request.
  void NewAward(const Chest& award);
  /// Return the shards of the later awards of the same card as the award at index.
  int GetCutCardNum(int index) const;
  /// Show the summary (true) or the chest view (false).
  void PanelControl(bool showEnd);

  /// Tap on the chest: open the next award.
  void Btn_OnOpenBoxClick();
  /// Skip to the summary.
  void Btn_OnOpenAllCardClick();
  /// The summary's video: five times the diamonds.
  void Btn_OnExtraCardClick();
  /// The video's answer.
  void CallBackNew(bool success);
  /// Close: back to the main window.
  void HideClick();

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ShowSummary();
  void OnOpenStarted(engine::GameObject* effect, float seconds);
  void ReturnEffect();
};

}  // namespace game
