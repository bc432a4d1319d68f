#pragma once
// The normal panel of the battle window (chapter and endless levels). Before the first wave it
// runs the card choice: a sliding pool of every owned trap card, five carried-card slots, the
// finish and start buttons, with the tutorial's exceptions. Once the battle runs it paces it
// from the UI side: it pays each wave's gold, pauses between waves and opens the wave choice,
// offers the next wave with a count-down, shows the speed-up and add-battle-gold buttons, reacts
// to damage on the farm house and carries out the endless debuffs on cards, gold and traps.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class GameObject;
class UIButton;
class UIImage;
class UIRect;
class World;
}  // namespace engine

namespace game {

class EnemySpawner;
class SceneControl;
class TrapCardSpriteListConfig;
class TrapConfig;
class TrapSpawner;
class UITrapCheckedItem;
class UITrapInfo;
class UITrapSelectItem;
class WaveSelectCtrl;

class TrapPoolSelectCtrl : public engine::Behaviour<TrapPoolSelectCtrl> {
 public:
  /// How many of one carried card were bought in this battle.
  struct SelectTrapUsedClass {
    int trapId = 0;
    int number = 0;
  };
  /// State of the add-battle-gold button in this battle.
  enum class ChickenBtnEnum {
    Normal = 0,     // not used yet
    Showed = 1,     // its tip was opened at least once
    VideoOver = 2,  // its video was watched: hidden for the rest of the battle
  };

  /// The most cards a player carries.
  static constexpr int kMaxCarried = 5;
  /// The drawing order of the HUD counters' own canvases: below every screen of the UI root, as
  /// they stand below the pool and the dialogs.
  static constexpr int kHudCanvasOrder = -1;
  /// Local x of the pool panel when open and when closed.
  static constexpr float kPoolOpenX = -12.5f;
  static constexpr float kPoolClosedX = -730.0f;
  /// Seconds of a pool slide.
  static constexpr float kSlideTime = 0.5f;

  /// Return the panel of the current world's battle window, or nullptr.
  static TrapPoolSelectCtrl* Instance();
  /// Return the panel of world's battle window, or nullptr.
  static TrapPoolSelectCtrl* Instance(engine::World& world);

  // ---- fields (scene values are set where the panel is laid out) ----
  /// Container of the pool cards (scene).
  engine::Ref<engine::GameObject> poolParent;
  /// The finish button that ends the card choice (scene).
  engine::Ref<engine::UIButton> m_finishBtn;
  /// Template of one pool card, a UITrapSelectItem (scene).
  engine::Ref<engine::GameObject> poolTrapItem;
  /// The card information panel of a long press (scene).
  engine::Ref<UITrapInfo> trapInfo;
  /// The pool cards, in the order of the trap table's card list.
  std::vector<engine::Ref<UITrapSelectItem>> poolItemList;
  /// Tables, taken from the configuration manager when empty.
  const TrapCardSpriteListConfig* _trapCardSpriteListConfig = nullptr;
  std::shared_ptr<TrapConfig> _trapConfig;
  /// Level index of this battle.
  int curLevel = 1;
  /// The five carried-card slots, in slot order (scene).
  std::vector<engine::Ref<UITrapCheckedItem>> checkedTrapList;
  /// The carried trap ids in slot order: the card manager's own selection list, not a copy
  /// (null until the first set-up).
  std::vector<int>* usedTrapIdList = nullptr;
  /// The sliding pool panel (scene).
  engine::Ref<engine::GameObject> poolLoadRectTfm;
  /// The arrow button that slides the pool in and out (scene).
  engine::Ref<engine::GameObject> poolControlBtnGo;
  /// The pool is open (slid in).
  bool isActive = false;
  /// Full-screen dimming background behind the pool (scene).
  engine::Ref<engine::UIImage> bgImage;
  /// Template of the tap effect on the background (scene, may be empty).
  engine::Ref<engine::GameObject> pointEffect;
  /// Per carried card, how many were bought in this battle.
  std::vector<SelectTrapUsedClass> trapUsedList;
  /// Game seconds before the pool opens.
  float selectPanelWaitTime = 2.0f;
  /// The opening wait runs (stays true when the choice was finished automatically).
  bool isSelectWait = false;
  /// The start button (scene).
  engine::Ref<engine::GameObject> startBtnGo;
  /// The red house-damage warning (scene).
  engine::Ref<engine::GameObject> cutHpWaringGo;
  /// The next-wave button with its count-down (scene).
  engine::Ref<engine::GameObject> NestWaveGo;
  /// Pointing finger on the next-wave button (scene).
  engine::Ref<engine::GameObject> nextFingerHintGo;
  /// The add-battle-gold button (scene).
  engine::Ref<engine::GameObject> addChickenBtnGo;
  /// State of the add-battle-gold button.
  ChickenBtnEnum curChickenEnum = ChickenBtnEnum::Normal;
  /// The speed-up button (scene).
  engine::Ref<engine::GameObject> addSpeedBtnGo;
  /// The developer camera button and its control overlay (scene).
  engine::Ref<engine::GameObject> changeGMCameraBtnGo, gmCameraOperationInterfaceGo;
  /// Developer camera button icons (scene).
  std::string closeSp = "gm_camera_off", openSp = "gm_camera_on";
  /// The endless debuff list (scene; may be empty).
  engine::Ref<engine::GameObject> debuffGo;

  // ---- set-up and card choice ----
  /// Set the panel up for a new battle.
  void AllDataInit();
  /// Build the pool cards.
  void PoolInitData();
  /// Fill the slots; on set-up (isOnEnable) first take the persisted selection.
  void CheckedListInit(bool isOnEnable);
  /// Show the finish button, the pool and the arrow button.
  void InitPoolActive();
  /// Load the level's starting values and reset the battle buttons and the music.
  void ShowInfoInitData();
  /// Mark the start, finish and next-wave buttons for the tutorial steps that point at them.
  void MarkGuideWidgets();
  /// Take the tables from the configuration manager when empty.
  void InitConfig();
  /// Slide the pool: -1 closes, +1 opens, 0 toggles; cb runs when the slide ends.
  void SetPoolActive(int activeNum, std::function<void()> cb = nullptr);
  /// The arrow button: toggle the pool unless the opening wait runs.
  void Btn_OnChangePoolClick();
  /// Pointer down on the background at a screen position: sound and tap effect.
  void Btn_OnChangePoolBgPointDownClick(engine::Vector2 screenPos = {});
  /// Ask to carry (checkedId != -1) or drop (-1) a card, under the carrying rules.
  void OnNewSelectTrap(int trapId, int checkedId);
  /// A pool card was ticked or unticked: add it to or remove it from the carried list.
  void OnCheckedTrap(int trapId, bool isChecked);
  /// Highlight one pool card and un-highlight the others.
  void OnSelectTrap(int trapId);
  /// Return whether the id is carried.
  bool IsChecked(int id) const;
  /// Empty the carried list, untick every pool card, refresh the slots.
  void ClearSelectTrap();
  /// Show the information panel for a card next to rect.
  void ShowTrapInfo(int trapId, engine::UIRect* rect);
  /// Hide the information panel.
  void HideTrapInfo();
  /// End the card choice.
  void FinishSelect();
  /// The start button: start the battle.
  void Btn_OnStartGame();
  /// One bought counter of 0 per carried card.
  void InitUsedListData(const std::vector<int>& tarpList);
  /// A trap was bought: count it for its carried card.
  void SetSelectTrapBool(int tarpId);
  /// Return the bought count of a card in this battle (0 when not carried).
  int GetSelectTrapUsedClassNumber(int tarpId) const;
  /// Return one text per slot: "Empty", or "Trap" followed by the trap id.
  std::vector<std::string> GetNameDostatictis() const;
  /// Endless debuff RandomSelectCard: the cards are chosen at random and locked.
  void RandomSelectCard();
  /// Send the battle-start analytics record.
  void DoStatistics();

  // ---- battle pacing ----
  /// A wave was cleared: pay its gold and open the pause between waves.
  void WaveEndClick(int goldNum);
  /// The wave choice is over: prepare the next wave.
  void OverWaveSelect();
  /// Show the next-wave button and start its count-down.
  void OverWaveSelectAction();
  /// The next-wave button.
  void Btn_OnNextWaveClick();
  /// Start the next wave.
  void NextWave();
  /// Show the finger on the next-wave button when due.
  void FingerActive();
  /// Play the sounds of the buffs just granted.
  void PlayWaveSelectSound(const std::vector<int>& list);
  /// Offer or hide the speed-up button.
  void SetAddSpeedBtnActive(bool isActive);
  /// Offer or hide the add-battle-gold button.
  void SetAddChickenBtnActive(bool isActive);
  /// After a trap was bought: offer the add-battle-gold button when a carried card is now
  /// unaffordable.
  void ChickenBtnClick(int tarpId);
  /// The add-battle-gold button: open its tip.
  void Btn_OnAddChickenClick();
  /// Record the add-battle-gold button state (VideoOver hides it).
  void SetCurChickenBtnEnum(ChickenBtnEnum e);
  /// The house was hit: feedback, or the lost battle at 0.
  void CutHp(int curNum, int totalNum);
  /// Endless debuff: forbid random carried cards.
  void RandomHideOneCard();
  /// Endless debuff: cut the battle gold by a percentage.
  void ClearMoneyOnWaveStart();
  /// Endless debuff: perhaps destroy one placed trap.
  void DeatroyOneTrap();
  /// Reset the developer camera.
  void InitGmCamera();
  /// The developer camera button: toggle the developer camera.
  void Btn_OnChangeGMCameraClick();
  /// Show the endless debuff list in endless levels.
  void DebuffListShow();

  // ---- front end and bot ----
  /// True while the next-wave button is offered in a running battle.
  bool IsBetweenWaves() const;
  /// Real seconds left on the next-wave count-down (0 when not offered).
  float NextWaveIn() const;
  /// Start the next wave now when it is offered; false when it is not.
  bool StartNextWaveNow();
  /// True while the card choice is open to the player (the pool can carry cards).
  bool IsChoosing() const;

  /// Lay out the panel on root: pool, slots, buttons, warning (see the .cpp for names).
  static void Layout(engine::GameObject& root, TrapPoolSelectCtrl& ctrl);

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Subscribe();
  void Unsubscribe();
  void AfterOpeningWait();
  void FinishSteps();
  void RefreshFinishBtn();
  void StopCountDown();
  std::vector<int>& Used();
  const std::vector<int>& Used() const;

  bool finishing_ = false;
  bool finished_ = false;
  // The battle parts listened to while shown.
  engine::Ref<SceneControl> scene_;
  engine::Ref<TrapSpawner> traps_;
  engine::Ref<EnemySpawner> spawner_;
  engine::Ref<WaveSelectCtrl> wave_;
};

}  // namespace game
