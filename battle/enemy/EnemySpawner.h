#pragma once
// The level map's enemy spawner, the only place enemies are made. It turns the level row into
// waves of batches (from the batch table, or scattered over a slot grid on special levels),
// starts a wave when asked, keeps the live list, removes enemies, ends waves, wins the battle,
// runs the speed-up ramp after a wave and the thunderstorm weather, changes the map before a
// given wave, answers path and live-list questions and previews the next wave's paths.
//
// Mended here:
//   - Each wave ends once: the wave end is raised only while isWaveStay is set (a boss left
//     alone, then summoned enemies leaving, would otherwise pay the wave gold twice and open a
//     second wave choice). On special levels the next wave's start sets it again.
//   - No victory while the house has no hit points left (its hit emptied it, or a revive is
//     pending); when the revive succeeds with every enemy gone, victory is tested again.
//   - Table and map data are checked when the waves are built (missing batches, empty batches,
//     born points and paths that do not exist are left out with a log line) and every index is
//     bounds-checked where it is used: waveGold, waveTabList, the free-slot draw of special
//     levels, the preview after the last wave, an empty path.
//   - An enemy whose row or template is missing counts as gone at once, so the battle can end.
//   - Joining the paths walks the grid cells along the line; a cell without a piece blocks.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/spawner/EnemyLiveIndex.h"
#include "battle/spawner/EnemyWave.h"
#include "core/config/BatchInfo.h"
#include "core/config/LevelInfo.h"
#include "core/config/TrapInfo.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Routine.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class BatchConfig;
class EnemyBatch;
class EnemyConfig;
class GroundUnit;
class SceneControl;
class WayPoint;
struct EnemyInfo;

class EnemySpawner : public engine::Behaviour<EnemySpawner> {
 public:
  // ---- thunderstorm table, indexed by ThunderstormWeatherId - 1 ----
  static constexpr std::array<float, 5> thunderstormTimes{6, 6, 4, 4, 4};
  static constexpr std::array<int, 5> thunderstormDizzinessNum{1, 2, 2, 3, 3};
  static constexpr std::array<float, 5> thunderstormDizzinessTime{1.5f, 1.5f, 1.5f, 2, 2};
  /// Steps of the speed-up ramp after a wave, and the wait between them.
  static constexpr int kIncreaseSteps = 100;
  static constexpr float kIncreaseWait = 5.0f;
  /// Seconds before a big wave's batches at which its notice shows.
  static constexpr float kBigWaveNotice = 5.0f;
  /// The wave banners.
  static constexpr const char* kBigWaveText = "A huge wave of chickens is coming!";
  static constexpr const char* kRoundText = "Round ";

  /// The map changes before wave changeWaveNum (template).
  bool isChangeMap = false;
  /// The wave before which the map changes (template).
  int changeWaveNum = 2;
  /// The paths in force from the map change on (template).
  std::vector<engine::Ref<WayPoint>> wayPointList_other;
  /// The level's paths (template).
  std::vector<engine::Ref<WayPoint>> wayPointList;
  /// The born points (template).
  std::vector<engine::Ref<engine::GameObject>> bornTransList;
  /// The waves of the level.
  std::vector<EnemyWave> enemyWaveList;
  /// The live enemies, in order of creation.
  std::vector<engine::Ref<engine::GameObject>> enemyList;
  /// Raised with an enemy's object when it leaves the live list.
  engine::Event<engine::GameObject*> OnDeleteEnemyAction;
  /// Raised with (enemies created so far in the wave, wave number).
  engine::Event<int, int> OnCreateEnemyShowAction;
  /// Raised with (current wave, number of waves).
  engine::Event<int, int> OnRefreshWaveAction;
  /// Raised with the gold the ended wave pays.
  engine::Event<int> OnWaveEndAction;
  /// The paths in force.
  std::vector<engine::Ref<WayPoint>> newWayPointList;
  /// The level row of the battle.
  LevelInfo _levelInfo;
  /// Wave starts counted so far (the running wave's 1-based number).
  int curWave = 0;
  /// Enemies of the started waves plus summoned ones.
  int curAllWaveEnemyN = 0;
  /// Enemies that have left the live list through DestroyEnemy (or could not be made).
  int curDieEnemyNumber = 0;
  /// Enemies of all waves plus summoned ones.
  int totalEnemyNumber = 0;
  /// Enemies of the current wave, and how many of them were made.
  int curWaveEnemyNumber = 0, curWaveCreateEnemyN = 0;
  /// The current wave's growths in percent.
  float curSpeedPercent = 0.0f, curHpPercent = 0.0f;
  /// The countdown after a wave's last creation.
  bool isCountDown = false;
  float countDownTime = 0.0f;
  /// A wave runs (from its start to its end).
  bool isWaveStay = false;
  /// Speed-up ramp (template values first).
  float increaseTime = 3.0f;
  float increasePercent = 0.2f;
  float otherUpSpeedP = 1.0f;
  bool isIncresae = false;
  float curIncreaseTime = 0.0f;
  float curOtherUpSpeedP = 1.0f;
  /// The ramp's running routine (0 when none).
  engine::RoutineId increaseRoutine = 0;
  /// A boss appeared (enemy id, difficulty model, always true).
  engine::Event<int, int, bool> OnBossAppenceClick;
  /// Raised by a boss's actor with its current and full hit points.
  engine::Event<float, float> OnBossInfoRefreshClick;
  /// The boss turned crazy.
  engine::Event<> OnBossCrazyClick;
  /// A gold carrier paid out.
  engine::Event<int> OnGoldLevelAwardRefreshClick;
  /// Time gathered towards the next thunderstorm strike.
  float curThunderstormTime = 0.0f;

  // ---- set-up and waves ----
  /// Build the waves of a normal, hard or endless level from the batch table.
  void InitData(const LevelInfo& info);
  /// Build the waves of a special level on the slot grid.
  void InitDataPro(const LevelInfo& info);
  /// Take the tables from the configuration manager.
  void InitConfig();
  /// Start the next wave (only while a battle runs; past the last wave it only counts).
  void Spawner();
  /// Schedule the current wave's batches.
  void RefreshWave();
  /// Announce wave 1 of n before the start.
  void ShowWaveText();
  /// True when the next wave to start is the last.
  bool IsLastWave() const { return _levelInfo.waveNum == curWave + 1; }
  void SetCurWave() { curWave = _levelInfo.waveNum; }
  int GetCurWave() const { return curWave; }
  bool GetIsWaveStay() const { return isWaveStay; }
  /// Return the number of waves built.
  int WaveCount() const { return static_cast<int>(enemyWaveList.size()); }

  // ---- enemies ----
  /// Create one enemy of a batch at a born point.
  void CreateEnemy(int enemyId, int wayId, int bornPointId);
  /// Create and set up one enemy anywhere; nullptr (logged) when its row or template is missing.
  engine::GameObject* InitEnemy(int enemyId, int wayId, int wayPointId, engine::Vector3 bornPos,
                                bool isNormal);
  /// Take an enemy out of the battle: raise OnDeleteEnemyAction, drop it from the live list,
  /// return it to the pool, count it, then test victory and the wave end; false (and nothing
  /// done) when it is not in the list.
  bool DestroyEnemy(engine::GameObject* enemy);
  /// Remove a dead enemy and pay its kill price, only when the removal really happened (an
  /// enemy reported twice pays once).
  void KillEnemy(int gold, engine::GameObject* enemy);
  /// Arm the end-of-wave countdown.
  void StartTime();
  /// The countdown ran out: on special levels start the next wave.
  void EndTime();
  /// Remove every live enemy and count the level's waves again, one wave back.
  void Revive();
  /// Take every live enemy off the map (last first) and empty the list; no event, no counter.
  void ClearEnemyList();

  // ---- growth ----
  /// Return the base HP growth of an endless level: the last difficulty-1 level's growth
  /// times 1.01 to the power of the endless rank.
  static float EndlessBaseHpGrowth(float lastLevelHpGrowth, int endlessRank);
  /// Compute the speed and HP factors a new enemy of that row gets now.
  void GrowthFactors(const EnemyInfo& info, float& speedF, float& hpF) const;

  // ---- speed-up ramp, weather, sound ----
  /// Start the ramp routine (normal levels, after a wave's last creation).
  void OnWaveCreateEnemyEnd();
  /// Stop the ramp and put its factor back to 1.
  void IncreaseInit();
  /// Begin a ramp step.
  void IncreaseSpeed();
  /// One frame of the ramp.
  void UpdateIncreaseTime(float dt);
  /// One frame of the thunderstorm weather.
  void UpdateThunderstormWeather(float dt);
  /// Play the attack-burn loop while some live enemy burns, else stop it.
  void UpdateAttackBurnSound();
  /// Freeze every live enemy.
  void FrozenAll(float time, const engine::GameObject* effect);

  // ---- map change ----
  /// Strength and seconds of the camera shake of the map-change quake.
  static constexpr float kQuakeShake = 0.5f;
  static constexpr float kQuakeShakeSeconds = 1.5f;
  /// After a wave choice: quake the map when the wave about to start is the change wave (the
  /// pieces swap, the quake effect shows and the camera shakes 1.5 s later).
  void MapCellQuake();

  // ---- paths ----
  /// Return point pointId of path wayId, setting direction towards it; past the end set isEnd
  /// and return the last point (direction kept). An unknown or empty path ends (logged).
  engine::Vector3 GetWayPointPos(int wayId, int pointId, bool& isEnd, DirectionType& direction,
                                 const GroundUnit* curUnit);
  /// Return the index after the point of path wayId nearest pos, clamped to the path.
  int GetWayPointId(int wayId, engine::Vector3 pos);
  /// Find the nearest path point that the straight line from unit reaches over floor cells only
  /// (a cell without a piece blocks); keep wayId and wayPointId when none qualifies.
  void GetNewWayPointInfo(const GroundUnit* unit, int& wayId, int& wayPointId);
  /// True when pos is closer than 0.5 to the last point of a path in force.
  bool IsLastWayPoint(engine::Vector3 pos);

  // ---- enemies that join ----
  /// A summoner's enemy, placed after the nearest point of path wayId.
  void SummonEnemy(int enemyId, int wayId, engine::Vector3 enemyPos, const engine::GameObject* effectGo);
  /// A chicken car's chicken.
  void SummonEnemy_Car(int enemyId, int wayId, int wayPointId, engine::Vector3 enemyPos);
  /// A boss's totem.
  void CallTotemsEnemy(int enemyId, engine::Vector3 enemyPos, const engine::GameObject* effectGo);

  // ---- live-list queries ----
  /// Return up to num live enemies within distance of center (center excluded), drawn at random
  /// without repeats from the live-list order.
  std::vector<engine::GameObject*> GetEnemyListByDistance(const engine::Transform& center,
                                                          float distance, int num);
  /// Return the live enemies standing on one of the cells, in live-list order.
  std::vector<engine::GameObject*> GetEnemyListByMapId(const std::vector<engine::Vector2>& ids);
  /// True when a live Special enemy stands on the cell.
  bool IsHaveSpecialEnemy(engine::Vector2 mapId) const;
  /// Return the number of live Special enemies.
  int GetSpecialEnemyNumber() const;

  // ---- wave path preview ----
  /// Preview the next wave: its batches send lights along their paths, its born points show.
  void ShowWaveWaySweepLight();
  /// Switch on exactly the born points a wave uses, with their markers.
  void ShowBornTrans(const EnemyWave& wave);
  /// Hand born point bornPointID and the points of path wayPointID to cb (when given).
  void StartSweepLight(int bornPointID, int wayPointID,
                       const std::function<void(const engine::Transform&,
                                                const std::vector<engine::Vector3>&)>& cb);

  /// Return the path in force of an index, or nullptr.
  WayPoint* PathAt(int wayId) const;

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;

 private:
  void ResetForBuild(const LevelInfo& info);
  void AfterBuild();
  EnemyBatch* MakeBatch(int bornId, int wayId, std::vector<BatchItemInfo> items);
  bool IsSpecial() const;
  bool HouseEmpty() const;
  int WaveGold(int wave) const;
  void AfterRemoval(bool wasBoss);
  void TryVictoryAfterRevive();
  void WatchRevive();
  void StopWatchingRevive();
  void ShowBigWaveNotice(bool isLast);
  void ShowFirstMeeting(int enemyId);
  engine::Routine IncreaseRoutine(float wait);
  engine::GameObject* InitEnemyImpl(int enemyId, int wayId, int wayPointId, engine::Vector3 bornPos,
                                    bool isNormal, bool joins);

  std::shared_ptr<const EnemyConfig> enemyConfig_;
  std::shared_ptr<const BatchConfig> batchConfig_;
  EnemyLiveIndex liveIndex_;
  bool victoryWithheld_ = false;
  bool isSpecial_ = false;
  engine::Ref<SceneControl> reviveScene_;
  engine::EventToken reviveToken_ = 0;
};

}  // namespace game
