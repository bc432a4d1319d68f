#pragma once
// The battle scene's trap manager: the battle's trap catalogue (built from the player's card
// levels), the new trap the player drags from the trap pool, its moves over the cells, the
// decision at the end of a drag, the floating trap panel, money for buying and selling, the live
// traps and their placement limits, the level's default traps and the looping trap sounds.
//
// The steps a drag makes are plain calls, so code can place a trap as a finger would:
// CreateTrapById, TrapMove, StopNewTrapDrag, then the panel's turn and buy buttons (PlaceTrap
// does all of it).
//
// Mended here: a trap dropped on a cell where it fits nowhere also raises every lowered wall
// again; a default trap is put on its cell before it is placed, so its smoke shows there.
#include <memory>
#include <optional>
#include <vector>

#include "core/config/TrapInfo.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Tween.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace game {

class GroundUnit;
class TrapBox;
class TrapBoxUI;
class TrapConfig;
enum class GuideStepEnum;

class TrapSpawner : public engine::Behaviour<TrapSpawner> {
 public:
  /// Return the spawner of the current world's battle scene, or nullptr.
  static TrapSpawner* Instance();
  /// Return the spawner of world's battle scene, or nullptr.
  static TrapSpawner* Instance(engine::World& world);

  TrapSpawner() = default;
  /// Copying takes the scene fields; the catalogue, the live list and the events start fresh.
  TrapSpawner(const TrapSpawner& o);

  /// The edited trap (being dragged, or selected by a tap), or empty.
  engine::Ref<TrapBox> tempTrap;
  /// The floating trap panel (the playing window's, else one made on first use).
  engine::Ref<TrapBoxUI> boxUI;
  /// Every live trap of the battle, bought or not.
  std::vector<engine::Ref<TrapBox>> trapItemList;
  /// Raised by the trap pool after it created a trap (with the card object).
  engine::Event<engine::GameObject*> OnCreateTrapAction;
  /// Raised with the trap id when a trap is bought.
  engine::Event<int> OnBuyTrapAction;
  /// Raised after a buy or sell, and when cells or limits change traps.
  engine::Event<> OnTrapChangeAction;
  /// Effect shown where a trap is placed (scene).
  engine::Ref<engine::GameObject> smokeEffect;
  /// Name of the conveyor material whose texture scrolls without end (scene).
  std::string conveyorMat;
  /// Effect shown on the cell of a default trap (scene).
  engine::Ref<engine::GameObject> overSelectEffect;
  /// Delay before a default trap appears, and before its placing sound (seconds, game time).
  float waitShowTime = 0.5f;
  float audioClipPlayTime = 1.0f;

  // ---- catalogue ----
  /// Build the battle's catalogue from the card levels (battle start).
  void InitTrapListInfo();
  /// Return a new row with every field of info.
  static TrapInfo ConvertTrapInfo(const TrapInfo& info);
  /// Return the catalogue row of a trap id, or nullptr outside the catalogue.
  const TrapInfo* GetTempTrapInfo(int trapId) const;
  /// Return the catalogue's trap ids in catalogue order.
  std::vector<int> CatalogueIds() const;
  /// Replace every catalogue row: special cards by their level-1 row without a limit, the
  /// others by their level-10 row with cd x cdPercent.
  void SpecialLevelCardSet(float cdPercent);
  /// Set a catalogue row's limit and price.
  void SetTempTrapInfoLimitNum(int trapId, int num, int buyNum);

  // ---- the edited trap ----
  /// Take a new trap of a catalogue id for dragging; nothing for an id outside the catalogue.
  void CreateTrapById(int id);
  /// Move the edited trap onto a cell.
  void TrapMove(GroundUnit* cell);
  /// The drag ended: keep the edited trap with its panel, or drop it when it fits nowhere.
  void StopNewTrapDrag();
  /// A tap on a trap: it becomes the edited trap and its panel opens.
  void PointClickTrap(TrapBox* trap);
  /// A tap on an empty cell: drop an unbought edited trap, forget it, close the panel.
  void CloseTrapUIAndTrapBox();
  /// Open the panel for the edited trap.
  void ShowTrapBoxUI();
  /// Close the panel and the edited trap's cell highlight.
  void HideTrapBoxUI();
  /// Forget the edited trap and close the panel.
  void SetTempTrapState();
  /// Return the panel, fetching (or making) it on first use.
  TrapBoxUI* GetBoxUI();

  // ---- the live list ----
  /// Add the edited trap to the live list (once).
  void AddTrap();
  /// Destroy the edited trap at once and forget it.
  void DestroyTrap();
  /// Destroy a live trap at once (closing its panel when it is the edited one).
  void DestroyTrapBox(TrapBox* trap);
  /// Destroy every live trap (last first), empty the list, hide the panel at once.
  void ResetTrap();
  /// Redraw every live trap's range hint (after a map quake).
  void RefreshTrapBoxTriggerBox();

  // ---- money ----
  /// Spend battle gold; cb(success); on success the traps recompute their statistics.
  void BuyTrap(int num, const std::function<void(bool)>& cb);
  /// Receive battle gold for a sale, then cb(); the traps recompute their statistics.
  void SellTrap(int num, const std::function<void()>& cb);
  /// Return what selling a trap pays (60 % of its price, truncated; 0 for a default trap).
  static int SellPrice(const TrapBox& trap);

  // ---- limits ----
  /// True when the counting live traps of an id have reached its limit (and its limit bonuses).
  bool IsFullLimit(int trapId) const;
  /// Return an id's limit (0 outside the catalogue) and set cur to its counting live traps.
  int GetTrapLimitNumber(int trapId, int& curTrapNumber) const;
  /// Return the number of distinct trap ids among the live traps.
  int GetTrapEnumNumber() const;

  // ---- default traps, sounds, tutorial ----
  /// Place a default trap of the level on a cell (after waitShowTime); nothing for an id
  /// outside the catalogue.
  void DefaultCreateTrap(int trapId, DirectionType direction, GroundUnit* cell);
  /// Keep the furnace loop playing while a live furnace burns.
  void UpdateFurnacePlaysound();
  /// Keep the lawn-mower loop playing while a live mower has enemies inside.
  void UpdateLawnMoverPlaysound();
  /// Set the panel's buttons for a tutorial step.
  void GuideUICtrl(GuideStepEnum step);

  // ---- placing from code ----
  /// Place and buy a trap as a player would drag it onto a cell, turn it and press buy;
  /// return the bought trap, or nullptr (nothing left behind) when it cannot stand there
  /// facing d, the limit is reached or the gold does not suffice.
  TrapBox* PlaceTrap(int trapId, GroundUnit* cell, DirectionType d);
  /// Sell a bought trap as a player would tap it and press sell; false when it is not one.
  bool SellPlacedTrap(TrapBox* trap);

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  struct Entry {
    int id = 0;
    TrapInfo info;
  };

  void InitConfig();
  Entry* FindEntry(int trapId);
  const Entry* FindEntry(int trapId) const;
  TrapBox* TakeTrapObject(const TrapInfo& entry);
  void GiveUpEditedTrap();
  void RaiseAllWalls();
  void PlaceDefaultTrap(int trapId, DirectionType direction, engine::Ref<GroundUnit> cell);
  int CountingTraps(int trapId) const;
  void PruneList();

  std::shared_ptr<TrapConfig> _trapConfig, _trapConfigPro;
  std::vector<Entry> tempTrapInfoDic;
  engine::TweenHandle conveyorTween_;
};

}  // namespace game
