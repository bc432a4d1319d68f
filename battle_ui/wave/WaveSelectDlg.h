#pragma once
// The wave-choice dialog (dialog 5): three closed offers the player opens, then takes one (or
// all three after a video); a re-draw for diamonds once per showing; sometimes the next level
// of the chosen buff for a video. The battle window shows it paused after a wave and the start
// buff before the first wave; this dialog neither pauses nor resumes the battle.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/ui/NewUIDlg.h"
#include "engine/Object.h"
#include "engine/UIText.h"

namespace engine {
class GameObject;
class Transform;
class UICanvasGroup;
}  // namespace engine

namespace game {

class UIWaveSelectItem;

class WaveSelectDlg : public engine::Behaviour<WaveSelectDlg, NewUIDlg> {
 public:
  /// Panel of the closed and opened offers.
  engine::Ref<engine::GameObject> explosionChickenPanel;
  /// The three offer slots.
  std::vector<engine::Ref<UIWaveSelectItem>> itemList;
  /// The open button.
  engine::Ref<engine::GameObject> startRandomBtnGo;
  /// Panel of the buttons under the opened offers.
  engine::Ref<engine::GameObject> showCardPanel;
  /// The take-all button, its video mark and its plain variant.
  engine::Ref<engine::GameObject> allInBtnGo, vedioIconGo, normalAllInGo;
  /// The re-draw button.
  engine::Ref<engine::GameObject> secondRandomBtnGo;
  /// The upgrade panel and its two cards (the chosen buff and its next level).
  engine::Ref<engine::GameObject> doublePanel;
  engine::Ref<UIWaveSelectItem> doubleCardItem, doubleCardItem_Up;
  /// Panel of the taken display, the parent of its cards and the card template.
  engine::Ref<engine::GameObject> getCardPanel;
  engine::Ref<engine::Transform> showGroup;
  engine::Ref<engine::GameObject> showItemGo;
  /// Panel of the burst (endless debuff).
  engine::Ref<engine::GameObject> burstPanel;
  /// The re-draw price in diamonds and its text.
  int nextPriceNum = 10;
  engine::Ref<engine::UIText> newtPriceText;
  /// The card copies of the taken display.
  std::vector<engine::Ref<engine::GameObject>> showList;
  /// Group transparency of the taken display (looked up when created).
  engine::Ref<engine::UICanvasGroup> _canvasGroup;
  /// Presses of the re-draw and of the open button in this showing.
  int diamondClickNum = 0;
  int explosionChickenNum = 0;
  /// An opening is running.
  bool isPointOpenAll = false;
  /// Chance in percent of the take-all button, by the number of strong offers.
  std::array<int, 6> percentNumbers{20, 40, 70, 100, 100, 100};
  /// The offers were re-drawn in this showing.
  bool isNexted = false;
  /// The buff of the upgrade panel.
  int tempSelectBuffId = 1;
  /// The ids currently offered.
  std::vector<int> curBuffIdList;
  /// How the choice ended: 0 one buff, 1 all by video, 2 upgrade by video.
  int extraBuffId = 0;

  /// Lay out the dialog: panels, slots "Items/Item0..2", buttons "OpenBtn", "AllInBtn",
  /// "NextRandomBtn", "DoublePanel/VedioBtn", "DoublePanel/ContinueBtn".
  static void Layout(engine::GameObject& root, WaveSelectDlg& dlg);

  /// Show exactly the panels of a state: 1 closed, 2 open, 3 upgrade, 4 taken, 5 burst.
  void PanelControl(int id);
  /// Draw and show three new offers (closed unless isSelect is false).
  void InitItemList(bool isSelect, bool isClick);
  /// Judge whether the take-all button shows for the current offers (draws a chance).
  bool CheckAllInBtnShowCondition();
  /// True when choosing id should open the upgrade panel instead (draws a chance).
  bool CheckDoubleCondition(int id);

  /// Open button: open every offer, then judge the buttons 1 s later.
  void Btn_OnOpendAllCardClick();
  /// Judge the opening: once every slot is open, show the buttons under the offers.
  void JudgeOpenAll();
  /// Take-all button: all three offers for a video.
  void Btn_OnSelectAllClick();
  /// Re-draw button: new offers for diamonds.
  void Btn_OnNextRandomClick();
  /// Upgrade panel, video: the chosen buff and its next level.
  void Btn_OnDoubleVedioClick();
  /// Upgrade panel, continue: the chosen buff alone.
  void Btn_OnDoubleContinueClick();
  /// Open the upgrade panel for id (or the endless burst, which loses the buff).
  void OpenDooublePanel(int id);
  /// Take the upgrade panel's buff (m = 2: its next level too) and show what was taken.
  void GogetCardPanel(int m);
  /// Show the taken cards with multiplier mul, then close and end the choice.
  void CloseClick(const std::vector<UIWaveSelectItem*>& cards, int mul);
  /// An offer card was tapped: take it (or open the upgrade panel).
  void OnItemSelect(UIWaveSelectItem& item);
  /// True while the opened offers wait for the player's choice.
  bool IsChoosing() const { return choosing_; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void SendStatistics(const std::vector<int>& taken);
  void FinishChoice(const std::vector<int>& taken, bool raiseTaken);
  void ShowOpenButtonLater();
  void OnKey(const std::string& key);
  void PlayVideo(int location, std::function<void()> onSuccess);
  void SetItemsOpen();

  // A showing's serial: delayed steps and late video answers of an earlier showing are dropped.
  uint64_t showSerial_ = 0;
  // The opened offers can be taken (cleared once something is taken or the upgrade panel opens).
  bool choosing_ = false;
  // The upgrade panel waits for continue or its video.
  bool doubleOpen_ = false;
  // The choice has ended in this showing (the dialog closes once).
  bool finished_ = false;
};

}  // namespace game
