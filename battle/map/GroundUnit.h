#pragma once
// One ground piece of the level map: a floor (ground, hole, water) or a wall on one cell. It
// keeps the traps standing on it and the traps whose body reaches over it, decides whether a
// trap may stand on it and in how many facings, shows the placement highlight, lets a free wall
// sink while a wall-replacing trap is dragged over it, and deletes its traps when asked.
#include <vector>

#include "battle/map/GroundType.h"
#include "battle/trap/TrapStruct.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Tween.h"
#include "engine/UIEvents.h"

namespace engine {
class GameObject;
}

namespace game {

class MapClip;
class MapElementCtrl;
class TrapBox;

class GroundUnit : public engine::Behaviour<GroundUnit>, public engine::IPointerClickHandler {
 public:
  /// The highlight clip played on Ground pieces.
  static constexpr const char* kGroundClip = "Cube_Tishi_01";
  /// The highlight clip played on every other piece.
  static constexpr const char* kOtherClip = "Cube_Tishi_02";

  /// Cell id, set by the grid build.
  engine::Vector2 mapId;
  /// Cell position (the piece's own height), set by the grid build.
  engine::Vector3 mapPosition;
  /// Kind of piece (template).
  GroundType m_Type = GroundType::Ground;
  /// Traps may be placed here; without it the piece fits no trap and is never a valid neighbour.
  bool isAllowAdditions = true;
  /// Traps whose centre is this piece.
  std::vector<engine::Ref<TrapBox>> trapList;
  /// Traps whose extension covers this piece, each at most once.
  std::vector<engine::Ref<TrapBox>> trapOccupyList;
  /// The movable part of a wall (template).
  engine::Ref<engine::GameObject> wallTrans;
  /// The local height the movable part sinks to (template).
  float downF = 0.0f;
  /// The running wall tween.
  engine::TweenHandle m_Sequence;
  /// The placement highlight, carrying an Animation with the two clips (template).
  engine::Ref<engine::GameObject> heighLightGo;
  /// The piece's element controller; the one on the same object when not set.
  engine::Ref<MapElementCtrl> elementCtrl;
  /// Map change: the piece is replaced (template).
  bool isChangeUnit = false;
  /// Map change: index of the replacement in the chapter's list (template).
  int tagertUnitPrefabId = 0;
  /// Map change: alternative models, one shown at random after a change (template).
  std::vector<engine::Ref<engine::GameObject>> modeList;
  /// Map change timing (seconds) and effects.
  float waitTime_1 = 0.0f, waitTime_2 = 0.0f, waitTime_3 = 0.0f;
  bool isCreateEffect_1 = false, isCreateEffect_2 = false;
  /// The traps of this piece are resting (fire boss).
  bool isRestTrap = false;

  // ---- placement rules ----
  /// True when the trap may stand here facing its current direction.
  bool CompareTrap(const TrapBox& trap) const;
  /// Return in how many facings the trap could stand here; 0 means nowhere.
  int CompareTrapNumber(const TrapBox& trap) const;
  /// Register the trap with its centre here when CompareTrap allows it; true when done.
  bool AddTrap(TrapBox* trap);
  /// Unregister a trap standing here and clear its extension.
  void SpendTrap(TrapBox* trap);
  /// Mark or clear the extension of a trap centred here on the cells it covers.
  void SetOccupy(bool isOccupy, TrapBox* trap);
  /// Add the trap to (or remove it from) this piece's covering traps.
  void SetOccupyBool(TrapBox* trap, bool isOccupy);
  /// True when a trap of that card stands here.
  bool IsHaveTrapByEnum(TrapEnum e) const;
  /// Centre test: the piece type fits t and no trap standing here excludes a trap (t, d).
  bool GetCenterBool(TrapType t, DirectionType d) const;
  /// Extension test: a covering trap excludes a trap (t, d) (the last Wall_Implant decides).
  bool GetOccupyBool(TrapType t, DirectionType d) const;
  /// Neighbour test: no trap of type t stands here and the extension test fails.
  bool CompareGroundUnitIsNull(TrapType t, DirectionType d) const;
  /// True when a live trap of type t stands here.
  bool HasTrapOfType(TrapType t) const;
  /// True when a live trap of type t covers this piece.
  bool IsCoveredByType(TrapType t) const;
  /// True when a live trap stands here.
  bool HasTrap() const;

  // ---- highlight ----
  /// Show the highlight when isShow and the trap fits in some facing; else hide it.
  void ShowHeighLightArea(const TrapBox& trap, bool isShow);
  /// Replay the highlight when the trap fits; isHave is set when it was shown.
  void PlayHeighLightAnimation(const TrapBox& trap, bool& isHave);

  // ---- walls, deletion, rest ----
  /// Sink this free wall when id is its cell, else raise it (0.3 s, real time).
  void ReplaceWallTween(engine::Vector2 id);
  /// Destroy one trap standing here (wall: random; ground: highest type; else first).
  void SelectTrapDelete();
  /// Destroy every trap standing here, then every trap covering here.
  void TrapDeleteAll();
  /// Rest the traps here for restTime seconds of game time, showing a pooled effect.
  void FireBoss_RestTrap(float restTime, const engine::GameObject* effect);
  /// True when this piece rests or the centre of a trap covering it rests.
  bool IsFullRestTrap() const;
  /// Give the piece the materials of a difficulty.
  void SetElementMaterial(int difficultyId);
  /// Hide the highlight and forget all traps.
  void UnitFormat();

  /// Return the map this piece belongs to (its parent chain, else the current map), or nullptr.
  MapClip* Map() const;
  /// A tap: on a piece without traps, close the trap panel and raise every free wall.
  void OnPointerClick(engine::PointerEventData& e) override;
  /// The tap itself, for callers without pointer data.
  void OnTouch();

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void OnEnable() override;

 private:
  MapElementCtrl* ElementCtrl();
  void HideHighlight();
  bool IsBlack() const;
};

}  // namespace game
