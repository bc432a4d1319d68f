#pragma once
// The battle's state holder and rule keeper: which level is played in which mode, the battle
// gold, the farm house's hit points and shield (and the one rule by which damage reaches it),
// the special levels' mines and revives, the whole-battle modifiers of the wave choice, the
// battle's normal time scale and the counters of the end-of-battle report. Almost every value is
// a plain field other parts read and write; the operations are where a rule applies.
//
// Mended here: the pause flag is cleared when the battle scene is cleared (a revive dialog or the
// pause between waves could leave it set, and the next battle would never run); the special
// preparation resets the video counter of the battle report; the enemy cuts of wave choice ids 5
// and 6 never bring an enemy's hit points or speed below kMinEnemyFactor of normal.
#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Event.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace game {

struct LevelInfo;

class SceneControl : public engine::Behaviour<SceneControl> {
 public:
  /// The smallest share of normal hit points or speed the wave-choice cuts leave an enemy.
  static constexpr float kMinEnemyFactor = 0.1f;

  /// Return the battle state of the current world's battle scene, or nullptr.
  static SceneControl* Instance();
  /// Return the battle state of world's battle scene, or nullptr.
  static SceneControl* Instance(engine::World& world);

  // ---- level and mode ----
  /// The pre-battle card choice is over (always true in special levels).
  bool IsFinishSelect = false;
  /// Victory fireworks and the parent they are made under (scene).
  engine::Ref<engine::GameObject> m_fireworksEffect, m_fireworksTf;
  /// Row index of the normal or endless level.
  int CurLevel = 0;
  /// Row index of the special level.
  int CurLevelPro = 0;
  bool IsSpecialLevel = false;
  bool IsEndlessLevel = false;
  /// Level won for the first time in the battle just ended, or -1.
  int firstPassLevel = -1;
  /// Outcome of the last normal or endless battle: 0 none, 1 won, 2 lost.
  int isPassLevelStatue = 0;

  // ---- gold and house ----
  int CurLevelGold = 0;
  /// Battle gold changed through an operation of this class.
  engine::Event<int> OnCurLevelGoldChangeAction;
  int CurLevelHp = 0;
  /// Hit points changed (current, total).
  engine::Event<int, int> OnCurLevelHpChangeAction;
  /// The house was hit (current, total).
  engine::Event<int, int> OnCutLevelHpAction;
  int m_TotalLevelHp = 0;
  int TotalLevelHp() const { return m_TotalLevelHp; }
  /// Special levels: home mines left and at the start.
  int CurMineNumber = 0;
  int m_TotalMineNumber = 0;
  int TotalMineNumber() const { return m_TotalMineNumber; }

  // ---- revive ----
  engine::Ref<engine::GameObject> reviveEffect, enemyFrozenEffect;
  int ReviveNumber = 0;
  /// A special level was revived; carries reviveEffect.
  engine::Event<engine::GameObject*> OnSpecialLevelReviveAction;

  // ---- report counters ----
  int LevelAwardGoldNum = 0;
  float SelectTrapTime = 0.0f;
  float OverAllTime = 0.0f;
  int UseSkillNumber = 0;
  int SpecialDieNumber = 0;
  bool IsUsedSpecialTrap = false;
  int CurLevelVideoNum = 0;
  int SpeedUpDestribe = 0;
  int chickenTotalAddNum = 0;
  int chickenTotalSpendNum = 0;
  bool isStartStatictisTime = false;
  bool isSelectTrap = true;

  // ---- wave-choice modifiers ----
  /// Raised after every wave-choice pick, trap bought or sold, and wave start.
  engine::Event<> OnAdditionSelectAction;
  int curExtraLevelGold = 0;
  int extraLevelHp = 0;
  int GetExtralevelHp() const { return extraLevelHp; }
  /// Raised with the shield left.
  engine::Event<int> OnBuffHouseShieldAction;
  float CutSkillCD = 1.0f;
  float CutEnemyHpPercent = 0.0f;
  float CutEnemySpeedPercent = 0.0f;
  float AllInDamageUpPercent = 1.0f;
  int ThunderstormWeatherId = 0, ElectricShockId = 0, AttackBurnId = 0, UnstableAttackId = 0,
      IceThornId = 0, IcicleId = 0;
  float normalTimeScale = 1.0f;
  float NormalTimeScale() const { return normalTimeScale; }
  engine::Ref<engine::GameObject> explsionTrapEffect;
  bool isTempLevelUpCard = false;

  // ---- preparation ----
  /// Prepare a normal or endless battle from the level row of CurLevel.
  void LoadingData();
  /// Prepare a special battle from the special-level row of CurLevelPro.
  void LoadingDataPro();
  /// Return the row of the level being played, or nullptr.
  const LevelInfo* GetCurLevelInfo() const;
  /// Return the level's id in analytics records.
  int NormalLevelConvert() const;
  /// Return the same number for the battle state of world; before the first battle (no battle
  /// state yet) that of its initial level 0, as screens ask for it outside battles too.
  static int NormalLevelConvert(engine::World& world);
  /// Build the shop statistics record of a bought item ("item name|level number") and return
  /// it; nothing is sent (the shop's analytics go through StatisticsControl).
  static std::string ShopStatistics(engine::World& world, const std::string& itemName);

  // ---- gold and house ----
  /// Spend battle gold; cb(ok, gold); refused when it would go negative.
  void ExpendGold(int num, const std::function<void(bool, int)>& cb);
  /// Receive battle gold plus the extra-gold modifier; cb(gold).
  void AddLevelGold(int num, const std::function<void(int)>& cb);
  /// Receive battle gold without the modifier.
  void NormalAddLevelGold(int num);
  /// One point of damage to the house; the shield takes it first.
  void CutHp();
  /// Heal, never above the total.
  void Buff_AdditionLevelHp(int num);
  /// Endless debuff HpLimit: the house drops to 1 of 1.
  void DeBuffCurLevelHp();

  // ---- wave choice ----
  /// Apply one wave-choice row (whole-battle rows, ids 1 to 14), then raise OnAdditionSelectAction.
  void WaveSelectOverAllBuff(int index);
  void Buff_AdditionExtraLevelGold(int num);
  void Buff_LevelHpShield(int num);
  void Buff_CutSkillCD(int num);
  void Buff_CutEnemyHp(int num);
  void Buff_CutEnemySpeed(int num);
  void Buff_AllInDamageUp(int num);
  void Buff_AddInsideLevelGold(int num);
  void Buff_SetThunderstormWeatherId(int num);
  void Buff_SetElectricShockId(int num);
  void Buff_SetAttackBurnId(int num);
  void Buff_SetUnstableAttackId(int num);
  void Buff_SetIceThornId(int num);
  void Buff_SetIcicleId(int num);
  /// Return a new enemy's HP factor: base growth / 100 x (1 + wave growth / 100) x the cut,
  /// never below kMinEnemyFactor.
  float EnemyHpFactor(float baseHpGrowth, float waveHpPercent) const;
  /// Return a new enemy's speed factor: overall growth / 100 x (1 + (wave growth - cut) / 100),
  /// never below kMinEnemyFactor.
  float EnemySpeedFactor(float overallSpeedGrowth, float waveSpeedPercent) const;

  // ---- time scale ----
  /// Set the speed-up value; applied at once only while the battle is not slowed.
  void SetNormalTimeScale(float timeScaleF);
  /// Restore the battle's normal time scale.
  void ChangeTimeScale();

  // ---- statistics ----
  /// Zero the report counters and start both timers.
  void InitStatictisData();

  // ---- start and end ----
  /// The battle started: first wave.
  void OnStartGame();
  /// The battle ended.
  void OnGameOver(bool isSuccess);
  /// Special levels: back to 1 hit point, mines restored, enemies frozen 2 s later.
  void Revive();
  /// Remove what the battle created; the map stays.
  void ClearScene();
  /// Leave a running battle for the main window.
  void ReturnMainWindow();

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void ApplyOverAllBuff(int additionId, int v);
  void ResetModifiers();
};

}  // namespace game
