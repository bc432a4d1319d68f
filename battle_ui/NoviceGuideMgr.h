#pragma once
// The tutorial manager: whether the tutorial runs, which steps are finished (kept in the
// settings store), which step shows its pointer now, and the records sent when a step ends.
// A plain object of the world, made on first access; it loads its record when made.
//
// Steps are grouped by hundreds and the step ending in 99 closes its group: a step is still to be
// taught until its group's closing step is recorded. The 1000 group has no closing step, so each
// of its steps closes itself.
#include <string>
#include <vector>

#include "engine/DateTime.h"
#include "engine/Event.h"
#include "engine/Object.h"

namespace engine {
class World;
class Transform;
}  // namespace engine

namespace game {

/// The tutorial's step ids, grouped by hundreds (a step ending in 99 closes its group).
enum class GuideStepEnum {
  Empty = 0,
  FirstLevel_StartButton = 101,
  FirstLevel_WindowHint = 102,
  FirstLevel_MessageShow = 103,
  FirstLevel_PlayButton = 104,
  FirstLevel_WaitingEnemy = 105,
  FirstLevel_GroundThornTeaching = 106,
  FirstLevel_BuyButton = 107,
  FirstLevel_WallThornTeaching = 108,
  FirstLevel_SelectDirection = 109,
  FirstLevel_BuyButton_2 = 110,
  FirstLevel_End = 199,
  WaveSelect_Start = 201,
  WaveSelect_OpenButton = 202,
  WaveSelect_GroundStingSelect = 203,
  WaveSelect_End = 299,
  CardLevelUp_1_CardPanel = 301,
  CardLevelUp_1_CardNumShow = 302,
  CardLevelUp_1_LevelUpBtn = 303,
  CardLevelUp_1_ReturnMain = 399,
  CardLevelUp_2_CardPanel = 401,
  CardLevelUp_2_LevelUpBtn = 402,
  CardLevelUp_2_ReturnMain = 499,
  ThirdLevel_CardSelectHint = 501,
  ThirdLevel_SelectOver = 502,
  ThirdLevel_PlayButton = 505,
  ThirdLevel_WaitEnemy = 506,
  ThirdLevel_SpringBordTeaching = 507,
  ThirdLevel_SpringBordRotate = 508,
  ThirdLevel_SpringBordBuy = 599,
  SixLevel_SelectBoxing = 701,
  SixLevel_OverSelect = 702,
  SixLevel_PlayButton = 703,
  SixLevel_WaitingEnemy = 704,
  SixLevel_BoxingTeaching = 705,
  SixLevel_BuyButton = 799,
  ShopPanel_ShopButton = 801,
  ShopPanel_GoldBox = 899,
  MiniGame_Enter = 901,
  MiniGame_StarGame = 999,
  Other_FireButton = 1002,
  Other_SecondLevelStart = 1003,
  Other_ChangeDifficult = 1007,
  Other_TaskButton = 1008,
  Other_RepeatChallenge = 1009,
  Other_ShopShowPoint = 1010,
  Other_SkillPanelShow = 1011,
};

/// The settings key of the finished-step record.
inline constexpr const char* kNoviceGuideDataKey = "Key_Wickmere_NoviceGuideData";

class NoviceGuideMgr {
 public:
  /// Make the manager of world and load its record from world's settings.
  explicit NoviceGuideMgr(engine::World& world);

  /// Return the manager of the current world, making it on first use.
  static NoviceGuideMgr& Instance();

  /// True while the tutorial runs; the launch component writes it once at start.
  bool IsOpenGuide = false;
  /// Raised when the player starts dragging a carried trap card.
  engine::Event<> OnGuideStayAction;
  /// Raised with the step when its pointer is shown, and with Empty when a step is reset.
  engine::Event<GuideStepEnum> OnGruideStepEnterAction;
  /// The drop target of the current drag-teaching step (set by a GuideModeDriver).
  engine::Ref<engine::Transform> moveFingerTrans;
  /// The anchor of the current step's pointer (set by a UIGuideDriver); cleared at reset.
  engine::Ref<engine::Transform> FingerTrans;

  /// Return the step whose pointer is showing (Empty when none).
  GuideStepEnum CurGuideStep() const { return curGuideStep_; }
  /// Set the current step without any broadcast.
  void SetCurGuideStep(GuideStepEnum step) { curGuideStep_ = step; }
  /// Return the recorded steps, in recording order.
  const std::vector<GuideStepEnum>& guideStepList() const { return guideStepList_; }
  /// Return when the current step's overlay was opened.
  engine::DateTime guideTimeRecord() const { return guideTimeRecord_; }

  /// True while step is still to be taught: its group's closing step is not recorded.
  bool IsFullGuideStep(GuideStepEnum step) const;
  /// True when this exact step is recorded.
  bool IsOverGuideStep(GuideStepEnum step) const;
  /// Record step (once) and save the whole record.
  void AddGuideStep(GuideStepEnum step);
  /// Make step current after broadcasting it; returns the pointer's anchor the listeners set.
  engine::Transform* OpenGuideByStep(GuideStepEnum step);
  /// End the current step: its end records, then Empty, anchor cleared, Empty broadcast.
  void ResetGuideStep();
  /// Send the end records of the current step (analytics and attribution); none when Empty.
  void GuideStepEndClick();
  /// Start the current step's timer (now).
  void GuideTimeRecord();

  /// Return the step that closes step's group (step itself outside the grouped ranges).
  static GuideStepEnum ClosingStep(GuideStepEnum step);
  /// Parse a saved record text: decimal steps each followed by ","; bad pieces are skipped.
  static std::vector<GuideStepEnum> ParseRecord(const std::string& text);
  /// Return the seconds component (0..59) of the time from start to now, as the step record carries.
  static int GuideSeconds(engine::DateTime start, engine::DateTime now);
  /// Write steps as the saved record text.
  static std::string FormatRecord(const std::vector<GuideStepEnum>& steps);

 private:
  engine::World* world_;
  std::vector<GuideStepEnum> guideStepList_;
  GuideStepEnum curGuideStep_ = GuideStepEnum::Empty;
  engine::DateTime guideTimeRecord_{};
};

}  // namespace game
