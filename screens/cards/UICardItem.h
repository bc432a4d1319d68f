#pragma once
// One card of the card grid: icon, name, level, shard bar, the new mark, the lock label of a
// card not owned and the selection frame.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/UIImage.h"
#include "engine/UIText.h"

namespace game {

class UIGuideDriver;

class UICardItem : public engine::Behaviour<UICardItem> {
 public:
  /// The card's trap id.
  int curCardId = 1;
  engine::Ref<engine::UIText> levelText;     // "Lv." and the level
  engine::Ref<engine::UIText> nameText;      // the trap's name
  engine::Ref<engine::UIImage> iconImage;    // the card picture
  engine::Ref<engine::GameObject> fullFillGo;  // shown when the shards suffice for the next level
  engine::Ref<engine::UIImage> fillImage;    // shard bar (its parent holds the bar)
  engine::Ref<engine::UIText> fragmentText;  // shards held and needed
  engine::Ref<engine::GameObject> selectGo;  // selection frame
  engine::Ref<engine::GameObject> newGo;     // new-card mark
  engine::Ref<engine::GameObject> unLockGo;  // lock label of a card not owned (text "Text")
  /// The tint that greys out a card not owned.
  engine::Color greyMat{0.5f, 0.5f, 0.5f, 1.0f};
  engine::Ref<engine::UIImage> bgImage;      // background by quality
  std::vector<std::string> unLockedBgSprites;  // by quality - 100, owned
  std::vector<std::string> lockedBgSprites;    // by quality - 100, not owned
  /// The tutorial marker on the card's object, when any.
  engine::Ref<UIGuideDriver> m_Driver;

  /// Show the card cardId.
  void InitData(int cardId);
  /// Show the card's current state.
  void Refresh();
  /// Show the selection frame exactly when cardId is this card.
  void Select(int cardId);
  /// A tap: select an owned card and clear its new mark; nothing for a card not owned.
  void Btn_OnSelectClick();

  /// Build a hidden card template named name under parent, wired to its own UICardItem.
  static engine::GameObject* BuildTemplate(engine::GameObject& parent,
                                           const std::string& name = "CardItem");

  void VisitFields(engine::FieldVisitor& v) override;
};

}  // namespace game
