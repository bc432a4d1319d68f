#pragma once
// The level panel: the page of the main window's Level tab. It shows one chapter of one
// difficulty (title, level list, stage chests, chest progress, enemy preview, difficulty switch,
// stamina cost, recommended trap level, start button, chapter page buttons and side buttons),
// starts normal battles, and on each showing greets the player with the due tutorial step or
// dialog. Its second half is the endless page; exactly one of the two is visible.
#include <array>
#include <string>

#include "core/config/LevelConfig.h"
#include "engine/Animation.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Transform.h"
#include "engine/UIImage.h"
#include "engine/UIText.h"

namespace engine {
class World;
}

namespace game {

class UILevelGroup;
class UILevelBoxGroup;
class UINewLevelBoxAward;
class UIEnemyShowGroup;
class UIDifficultyMenu;

class LevelPanel : public engine::Behaviour<LevelPanel> {
 public:
  /// The wait after showing before the panel refreshes, in seconds of game time.
  static constexpr float kShowDelay = 0.075f;

  /// Difficulty shown: 1 normal, 2 hard.
  int curModelDifficulty = 1;
  /// Chapter shown.
  int curChapterId = 1;
  /// Level index the panel was opened on or paged to.
  int curLevel = 1;
  /// The level table (taken each time the panel is shown).
  const LevelConfig* levelConfig = nullptr;
  /// 0, 1 or 2: how the best trap level compares with the recommended one.
  int recommendId = 0;
  /// A battle start is under way.
  bool isStart = false;

  engine::Ref<engine::UIText> chapterText;
  engine::Ref<UILevelGroup> levelGroup;
  engine::Ref<UILevelBoxGroup> levelBoxGroup;
  engine::Ref<UINewLevelBoxAward> boxAward;
  engine::Ref<UIEnemyShowGroup> enemyShowGroup;
  engine::Ref<UIDifficultyMenu> difficultyMenu;
  engine::Ref<engine::UIText> powCutText;
  engine::Ref<engine::UIText> recommendCardLevelText;
  std::array<engine::Color, 3> recommendColors{engine::Color(0.3f, 1, 0.3f), engine::Color(1, 0.9f, 0.2f),
                                               engine::Color(1, 0.3f, 0.3f)};
  engine::Ref<engine::Animation> m_LevelAnimation;
  std::string m_LevelClip;
  engine::Ref<engine::Transform> pointTransform_normal;
  engine::Ref<engine::Transform> pointTransform_other;
  engine::Ref<engine::UIImage> bgImage;
  std::array<std::string, 2> bgSprites{"level_bg_normal", "level_bg_hard"};
  engine::Ref<engine::GameObject> leftBtnGo, rightBtnGo, leftHintGo, rightHintGo;
  engine::Ref<engine::GameObject> startBtnGo;
  engine::Ref<engine::GameObject> unlockedHintGo;
  engine::Ref<engine::UIText> unlockHintText;
  engine::Ref<engine::GameObject> taskButtonGo, taskRedPointGo;
  engine::Ref<engine::GameObject> signInBtnGo;
  engine::Ref<engine::GameObject> newDayTaskBtnGo, newDayTaskRePointGo;
  engine::Ref<engine::GameObject> endlessLevelBtnGo;
  engine::Ref<engine::GameObject> normalPanelGo, endlessPanelGo;

  /// Return the level panel of the current world, or nullptr.
  static LevelPanel* Instance();
  /// Return the level panel of world, or nullptr.
  static LevelPanel* Instance(engine::World& world);

  /// Lay out the panel on its page root ("NormalPanel" with "StartBtn", "LeftBtn", "RightBtn",
  /// "LevelGroup", "BoxGroup", "BoxAward", "EnemyShow", "Difficulty", side buttons; "EndlessPanel").
  static void Layout(engine::GameObject& root, LevelPanel& panel);
  /// Return the stamina a level costs: 3 below level 11, else 5.
  static int PowCost(int level);
  /// Pay cost stamina (nothing in a resource test: cost becomes 0); when it is short, open the
  /// stamina dialog and return false.
  static bool PayStamina(engine::World& w, int& cost);
  /// Build level's battle map, reset the wave choice and record the stamina spent.
  static void BuildBattle(engine::World& w, int level, int cost);

  /// Rebuild from the persisted current level and greet the player.
  void InitLevelPanel();
  /// Rebuild the chapter's widgets for curModelDifficulty and curChapterId.
  void RefreshPanelInfo();
  /// Select a level: preview and cost follow.
  void SelectLevel(int level);
  /// Page to another chapter (negative: left).
  void Btn_OnPageToClick(int offset);
  /// The start button.
  void Btn_OnStartClick();
  /// Pay the stamina and start the battle.
  void GameStart();
  /// Show the stamina cost of a level, then the recommended trap level.
  void RefreshPowText(int level);
  /// Show the recommended trap level and its colour.
  void RefreshRecommendCardLevel();
  /// openId 1: show the endless page; any other: the normal page.
  void Btn_OnEndlessLevelClick(int openId);
  /// Refresh the stage-chest row and the chest-progress widget.
  void RefreshLevelGroupAwardBox();
  /// Show the sign-in button once level 4 is passed.
  void RefreshSignInBtnActive();
  /// Play the chapter-change animation when set.
  void PlayLevelPanelAnimation();
  /// Open the task dialog.
  void Btn_OnShowTaskDlgClick();
  /// Open the sign-in dialog.
  void Btn_OnSignInTaskClick();
  /// Open the new-day task dialog.
  void Btn_OnNewDayTaskClick();
  /// Forward id to the difficulty switch's Change.
  void SelectDifficulty(int id);
  /// Show the task button once level 6 is passed, with its red point.
  void RefreshTaskButton();
  /// Show the task button's red point.
  void RefreshTaskRedPoint();
  /// Show the new-day task button once level 3 is passed, with its red point.
  void RefreshNewTaskBtnActive();
  /// Show the new-day task button's red point.
  void RefreshNewDayTaskRedPoint();
  /// Show the chapter page buttons.
  void RefreshChapterButton();
  /// Show the uncollected-chest hints on the page buttons.
  void RefreshChapterBoxHint();
  /// Show the endless button at the last normal chapter once its last level is passed.
  void RefreshEndlessLevelButton();
  /// Show the start button or the lock hint.
  void RefreshLevelLock(bool unlocked);
  /// True when a chapter of the shown difficulty is unlocked.
  bool IsChapterUnlocked(int chapterId) const;
  /// True when a chapter has a passed level whose stage chest is not collected.
  bool HasUncollectedChest(int difficulty, int chapterId) const;

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  const LevelConfig& Table() const;
  void Greet();
  void OnStartEffectDone();

  engine::RoutineId showRoutine_ = 0;
};

}  // namespace game
