#pragma once
// The page of the main window's Card tab: the card grid and the selected card's detail view.
#include "engine/Component.h"
#include "screens/cards/DisplayCardInfo.h"
#include "screens/cards/UICardGround.h"
#include "screens/main/MainPages.h"

namespace game {

class CardPanel : public engine::Behaviour<CardPanel> {
 public:
  /// Where the world keeps the live page (a world subsystem).
  struct Holder {
    engine::Ref<CardPanel> instance;
  };

  /// Return the page of the current world, or nullptr when none was built.
  static CardPanel* Instance();
  /// Return the page of world, or nullptr.
  static CardPanel* Instance(engine::World& world);

  engine::Ref<DisplayCardInfo> _displayCardInfo;
  engine::Ref<UICardGround> _uiCardGround;

  /// Lay out the page: grid "Cards" (content "Content") and detail view "Detail" (buttons
  /// "LevelUpBtn" and "VideoLevelUpBtn").
  static void Layout(engine::GameObject& page, CardPanel& panel);
  /// The Card tab's page for the main window: this layout, and the grid rebuilt on entry.
  static MainPage Page();

  /// Entering the Card tab: rebuild the grid.
  void InitCardPanel();
  /// Show cardId's details and move the selection frame to it.
  void SelectCard(int cardId);
  /// Refresh every card of the grid.
  void RefreshItem();

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace game
