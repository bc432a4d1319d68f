#pragma once
// The component every trap template carries (or one of its kinds, which derive from it): the
// trap's shape, the three copies of its statistics (catalogue row, after skills and endless
// debuffs, in force after wave buffs), placement while the player drags and turns it, the
// preview and highlight looks, the charge cycle that decides when it may strike, the
// whole-battle skill's cool-down cut and the target lists of its trigger volumes. The kinds
// override the virtual operations; the base does the lifecycle wiring.
//
// Charge cycle, per frame while the trap runs and the battle plays unpaused: Update charges
// (not on a resting cell), LateUpdate runs the kind's strike logic (UpdateBase). A trap is
// enabled charged, so a newly placed trap may strike at once.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/trap/TrapStruct.h"
#include "battle/trap/TrapTrigger.h"
#include "core/config/EnemyInfo.h"
#include "core/config/TrapInfo.h"
#include "core/sound/SoundType.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Tween.h"

namespace engine {
class Material;
class Renderer;
}  // namespace engine

namespace game {

class EnemyBase;
class GroundUnit;
class SceneControl;
class WholeBuffControl;

class TrapBox : public engine::Behaviour<TrapBox> {
 public:
  /// Name of the highlight material's float that pulses while a trap is selected.
  static constexpr const char* kFresnelPow = "_Fresnel_Pow";

  TrapBox() = default;
  /// Copying takes the template fields; subscriptions and tweens start fresh.
  TrapBox(const TrapBox& o);

  // ---- fields, in declared order ----
  /// The shape (type, facing, range), set in the template.
  TrapStruct m_Struct;
  /// The statistics in force, after skills and wave buffs; the kinds read only this copy.
  TrapInfo m_TrapInfo;
  /// The cell under the trap (empty before its first move).
  engine::Ref<GroundUnit> curGroundUnit;
  /// The placement preview (template); its renderer shows green when the trap fits.
  engine::Ref<engine::GameObject> previewGo;
  /// Names of the preview materials (template).
  std::string previewMat_Green, previewMat_Red;
  /// Paid for and placed.
  bool isBuy = false;
  /// Not counted towards its id's placement limit (the level's default traps).
  bool isCountLinmit = false;
  /// One of the level's preset traps (sold for 0; its use is reported).
  bool isDefaultTrap = false;
  /// The catalogue row this trap was made from.
  TrapInfo baseTrapInfo;
  /// The statistics after meta skills and endless debuffs.
  TrapInfo afterSkillTrapInfo;
  /// A wave buff of up-type Other applies; each kind gives it its own meaning.
  bool isSpecialBuff = false;
  /// Seconds charged since the last strike.
  float curCdTime = 0.0f;
  /// Charged: ready to strike.
  bool isFullCd = true;
  /// Busy striking: the charge clock stands still.
  bool isTriggerStay = false;
  /// Multiplier on the cool-down (below 1 while the whole-battle skill cuts it).
  float cdPrecent = 1.0f;
  /// Placed and running.
  bool isStartRun = false;
  /// The cool-down marker template shown while the cut runs (template), and its instance.
  engine::Ref<engine::GameObject> buffModePrefab;
  engine::Ref<engine::GameObject> buffMode;
  /// The vertical states of enemies the trap sees (template).
  std::vector<EnemyVerticalState> stateList;
  /// The vertical state a struck enemy is forced into; Null leaves it (template).
  EnemyVerticalState targetChangeState = EnemyVerticalState::Null;
  /// A model reference of the template (nothing reads it).
  engine::Ref<engine::GameObject> m_ModeT;
  /// The trap's mesh and skinned mesh renderers (template).
  std::vector<engine::Ref<engine::Renderer>> renderList, renderList2;
  /// Names of the materials of the selection highlight, off and on (template).
  std::string normalModeMat, bulingModeMat;
  /// One effect object per level of a trap-specific wave buff (template).
  std::vector<engine::Ref<engine::GameObject>> aloneTrapEffectList;

  // ---- shape ----
  /// Return the trap type of the shape.
  TrapType type() const { return m_Struct.type; }
  /// Return the facing of the shape.
  DirectionType direction() const { return m_Struct.direction; }
  /// Return the range of the shape.
  int range() const { return m_Struct.range; }
  /// Return the card id of the statistics row.
  TrapEnum trapEnum() const { return m_TrapInfo.trapEnum; }
  /// Face a direction: the shape's facing and the yaw (direction - 1) * 90 degrees.
  void SetDirection(DirectionType d);

  // ---- virtual operations, in slot order ----
  /// Remove the trap the player is editing: release its cell, have the spawner destroy it.
  virtual void DeleteTrap();
  /// A special wave buff applies (each time the statistics are computed with one).
  virtual void GetSpecialBuff() {}
  /// The trap was bought and placed: register on the cell, start running, placement effect.
  virtual void TrapInitData();
  /// Redraw the kind's range hint.
  virtual void UpdateTrapHint() {}
  /// Called once when the charge completes.
  virtual void FinishCd() {}
  /// Called at the end of enabling.
  virtual void OnEnableBase() {}
  /// Called when the spawner has created and initialised the trap.
  virtual void OnCreateInit() {}
  /// Called once when the component starts.
  virtual void StartBase() {}
  /// The kind's per-frame strike logic (late in the frame, while the battle plays).
  virtual void UpdateBase() {}
  /// True while the trap keeps a looping sound going (a burning furnace overrides it).
  virtual bool IsBurning() const { return false; }

  // ---- statistics ----
  /// Take a catalogue row: base copy, two working copies, special buff and looks reset.
  void InitTrapInfo(const TrapInfo& info, bool isDefault);
  /// Recompute afterSkillTrapInfo and m_TrapInfo from skills, endless debuffs and wave buffs.
  void SetTrapInfoByBuffId();

  // ---- placement ----
  /// Move onto a cell: find a fitting facing (up to four turns), lower a wall for a
  /// wall-replacing trap, redraw the hint. Nothing when unit is the current cell.
  void UpdateGroundUnit(GroundUnit* unit);
  /// Colour the preview by whether the trap fits its cell; return the fit.
  bool SetPreviewMat();
  /// Turn by num quarter turns (wrapping 1..4); return whether the new facing fits.
  bool TurnRound(int num);
  /// Face a direction; return whether it fits.
  bool TurnRoundTo(DirectionType d);
  /// The panel's turn buttons: turn by num until a facing fits (at most four turns).
  void NewTurnRound(int num);
  /// Return in how many facings the trap could stand on its cell (0 without a cell, or off the
  /// taught cell during a placement lesson).
  int GetDirectionNumber() const;
  /// Show or hide the preview.
  void ShowPreviewGo(bool isActive);
  /// The placement effect: smoke and a scale bounce.
  void TrapBorn();
  /// Redraw the range hint (after the map changed).
  void RefreshTrapHint();

  // ---- charge cycle ----
  /// Charge by one frame's game time; FinishCd once full.
  void UpdateCd();
  /// Restart the charge and report a preset trap's use.
  void Hurt();
  /// Restart the charge only.
  void RestartCharge();
  /// Report a preset trap's use to the battle state.
  void DefaultTrapStatictis();
  /// True when the trap's cell is at rest (a boss put it to sleep).
  bool IsRestTrap() const;
  /// Remove a bought trap: release its cell and have the spawner destroy it.
  void NewDeleteTrap();

  // ---- cool-down cut ----
  /// The cut starts (or the trap is set up during it): factor p and the marker.
  void CreateBuffPre(float percent);
  /// The cut ends: factor p, marker back to the pool.
  void DestroyBuff(float percent);

  // ---- targets ----
  /// True when the trap sees enemies of that vertical state.
  bool IsFullEnemyVerticalState(EnemyVerticalState state) const;
  /// Return the enemies inside a trigger that exist and that the trap sees, in trigger order.
  std::vector<EnemyBase*> GetTriggerEnemyList(const TrapTrigger* trigger) const;
  /// Return the enemies inside a trigger that exist, in trigger order (as handles, for loops
  /// that hurt them).
  static std::vector<engine::Ref<EnemyBase>> TriggerEnemies(const TrapTrigger* trigger);
  /// True when an enemy is dying (its behaviour is Die): strikes skip it.
  static bool IsDying(const EnemyBase& enemy);

  // ---- looks ----
  /// Highlight on or off (the pulsing material of a selected trap).
  void SetModeEffect(bool isOpen);
  /// Show alone-trap effect object id only (-1 hides all).
  void SetAloneTrapActive(int id);

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;
  void LateUpdate() override;

  /// True while the battle runs and is not paused.
  bool BattleRuns() const;
  /// Call fn after seconds of game time, bound to this trap (ends with it).
  void DelayCall(std::function<void()> fn, float seconds);
  /// Play a sound type through the sound service.
  void PlaySound(SoundType type) const;
  /// Stop a sound type.
  void StopSound(SoundType type) const;
  /// Return a material by name from the world's library (made when missing); null for "".
  std::shared_ptr<engine::Material> MaterialNamed(const std::string& name) const;

 private:
  void GatherAndCompute();

  engine::Ref<SceneControl> scene_;
  engine::Ref<WholeBuffControl> skill_;
  engine::EventToken additionToken_ = 0, cutStartToken_ = 0, cutEndToken_ = 0;
  engine::TweenHandle bornTween_, fresnelTween_;
};

}  // namespace game
