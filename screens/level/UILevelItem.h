#pragma once
// One level of the level list: its number, selection, passed/perfect/boss/gold marks, the mark of
// the level to play next and the stage-chest looks.
#include "core/config/LevelInfo.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/UIText.h"

namespace game {

class UILevelItem : public engine::Behaviour<UILevelItem> {
 public:
  engine::Ref<engine::UIText> levelText;
  engine::Ref<engine::GameObject> selectGo, passGo, bossIconGo, boxIconGo, perfectGo, curPlaylevelGo;
  engine::Ref<engine::GameObject> awardBoxGo, unPassBoxGo, passBoxGo;
  /// Optional chest hint (chapter 1 of the normal difficulty).
  engine::Ref<engine::GameObject> awardBoxHintGo;
  /// Its level row (a copy: the table may be replaced while the item lives).
  LevelInfo m_LevelInfo;

  /// Lay out an item template under parent as "name".
  static UILevelItem* Create(engine::GameObject& parent, const std::string& name);

  /// Show a level row.
  void InitData(const LevelInfo& info);
  /// Show the selection mark when level is this item's.
  void Select(int level);
  /// Show the chest looks.
  void PassBoxShow();
  /// The item's press: select the level when it may be played.
  void Btn_OnSelectClick();
  /// The chest's press: show the stage-chest tip.
  void Btn_OnBoxAwardClick();

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void Awake() override;
};

}  // namespace game
