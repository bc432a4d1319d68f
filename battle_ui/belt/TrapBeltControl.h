#pragma once
// The conveyor belt of special levels: after the start a card drawn from the level's bag enters
// from the right every few seconds and slides left to the first free place, up to eight cards.
// Chapter 1 deals bomb cards for the cannons, chapters 2 and 3 trap cards for the map. It also
// answers the house damage of special battles (warning, revive or loss).
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class MaterialOffsetAnimation;
class SceneControl;
class TrapSpawner;

class TrapBeltControl : public engine::Behaviour<TrapBeltControl> {
 public:
  /// Entry x of a new card, resting x of the first place, spacing, most cards on the belt.
  static constexpr float kEnterX = 730.0f;
  static constexpr float kFirstX = 10.0f;
  static constexpr float kSpacing = 142.0f * 5.0f / 8.0f;
  static constexpr int kMaxCards = 8;
  /// The belt surface's material, and its scroll in texture widths per second (the cards'
  /// default slide over the belt's 800 units).
  static constexpr const char* kBeltMaterial = "BeltSurface";
  static constexpr float kBeltScrollSpeed = 75.0f / 800.0f;

  /// Return the belt of the current world, or nullptr.
  static TrapBeltControl* Instance();
  /// Return the belt of world, or nullptr.
  static TrapBeltControl* Instance(engine::World& world);

  /// Template of a trap belt card (chapters 2, 3) and of a bomb belt card (chapter 1) (scene).
  engine::Ref<engine::GameObject> oldTrapItemGo, trapItemGo;
  /// The belt; cards are created under it (scene).
  engine::Ref<engine::Transform> groupTrans;
  /// The cards on the belt, left to right.
  std::vector<engine::Ref<engine::GameObject>> trapList;
  /// Chapter of the special level (1, 2 or 3).
  int curChapterId = 1;
  /// The draw bag of trap ids.
  std::vector<int> m_TrapList;
  /// The belt runs.
  bool isBeltStay = false;
  /// Seconds collected towards the next card.
  float updateBeltTime = 0.0f;
  /// Card interval of chapters 1, 2, 3 in seconds.
  float createIntervalTime_One = 5.0f, createIntervalTime_Two = 5.0f, createIntervalTime_Three = 5.0f;
  /// The interval in use.
  float natureIntervalTime = 5.0f;
  /// Slide speed of the cards in units per second.
  float beltMoveSpeed = 75.0f;
  /// The trap card whose ghost trap is being placed.
  engine::Ref<engine::GameObject> tempUITrapGo;
  /// A start button, kept hidden (the start comes from the award dialog) (scene).
  engine::Ref<engine::GameObject> startBtnGo;
  /// Red house-damage warning (scene).
  engine::Ref<engine::GameObject> cutHpWaringGo;
  /// Scrolls the belt's texture while enabled (scene; may be empty).
  engine::Ref<MaterialOffsetAnimation> beltMaterialCtrl;

  /// Set the belt up for a new special battle.
  void InitBelitData();
  /// Open the award dialog that starts the battle.
  void ShowStartGameText();
  /// Start the battle and the belt; isIceAdd puts the chapter's two bonus cards first.
  void Btn_OnStartGame(bool isIceAdd, int chapterId);
  /// Put the chapter's two bonus cards on the belt.
  void AddPlayingBuff(int chapterId);
  /// Time the next card (every frame).
  void UpdateTrap();
  /// Add a bomb card (chapter 1).
  void CreateTrap_One();
  /// Add a trap card (chapters 2, 3).
  void CreateTrap_Two();
  /// Draw an id from the bag, refilling it when empty (0 when the level deals nothing).
  int RandomTrapId();
  /// Refill the bag from the level row.
  void WriteNewTrapList();
  /// Destroy every card on the belt.
  void ClearTrapList();
  /// Remember the card whose ghost trap is being placed.
  void RecordTempTrapGo(engine::GameObject* go);
  /// A trap was bought: remove the remembered card and close the gap.
  void ClearTempTrapGo(int trapId);
  /// A cannon accepted a bomb: remove that card and close the gap.
  void DestroyTrap(engine::GameObject* go);
  /// Stop the belt (game over, win or loss).
  void StopBelt(bool isSuccess);
  /// Run the belt with the first card due at once.
  void StartBelt();
  /// Switch the belt's texture scroll.
  void SetBeltMaterialActive(bool isOpen);
  /// The house was hit: feedback, revive offer or loss.
  void CutHp(int curNum, int totalNum);
  /// Send the special-battle start record.
  void DoStatistics();

  /// Lay out a belt under root (belt "Belt" with hidden templates "TrapItem" and "BombItem",
  /// warning "CutHpWaring", start button "StartBtn"), wired to belt.
  static void Layout(engine::GameObject& root, TrapBeltControl& belt);

  /// Return the resting x of belt index i.
  static float RestX(int i) { return kFirstX + kSpacing * static_cast<float>(i); }

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;

 private:
  int cardSerial_ = 0;  // numbers the names of the belt's cards, never reused in a battle
  engine::GameObject* AddCard(bool bomb, int id, float startX);
  void CloseUp();
  void RemoveCard(engine::GameObject* go);
  void PruneList();
  void Unsubscribe();

  // What the belt subscribed to while shown, so it unsubscribes from the same objects.
  engine::Ref<SceneControl> scene_;
  engine::Ref<TrapSpawner> spawner_;
  bool gameOverSubscribed_ = false;
};

}  // namespace game
