#pragma once
// The special level's progress bar in the belt battle window: the stage number, a marker for
// every marked wave, and how far the battle's enemy creation has come.
#include <vector>

#include "core/config/LevelInfo.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Tween.h"
#include "engine/UIImage.h"
#include "engine/UIRect.h"
#include "engine/UIText.h"

namespace game {

class EnemySpawner;

class UISpecialLevelInfo : public engine::Behaviour<UISpecialLevelInfo> {
 public:
  UISpecialLevelInfo() = default;
  /// A copy starts without markers or subscription.
  UISpecialLevelInfo(const UISpecialLevelInfo& o)
      : Behaviour(o), levelText(o.levelText), fillImage(o.fillImage), iconRect(o.iconRect),
        barTrans(o.barTrans), waringItemGo(o.waringItemGo) {}

  /// "Stage " and the stage number.
  engine::Ref<engine::UIText> levelText;
  /// The bar's fill.
  engine::Ref<engine::UIImage> fillImage;
  /// The marker riding on the bar.
  engine::Ref<engine::UIRect> iconRect;
  /// The bar; its width sets the scale (positions run from its left edge).
  engine::Ref<engine::UIRect> barTrans;
  /// The template of a marked wave's marker (kept hidden).
  engine::Ref<engine::GameObject> waringItemGo;
  /// The markers made.
  std::vector<engine::Ref<engine::GameObject>> itemList;
  /// The special level's row.
  LevelInfo curLevelInfo;

  /// Lay out the bar under parent (as the belt window does): "LevelText", "Bar" with "Fill",
  /// "Icon" and the hidden marker template "Waring".
  static UISpecialLevelInfo* Build(engine::GameObject& parent);
  /// Set the bar up for the current special level (done when shown).
  void InitData();
  /// Show progress: curNum enemies created in wave curWave (1-based).
  void RefreshBar(int curNum, int curWave);
  /// Return the progress (0..1) of curNum enemies created in wave curWave (1-based).
  float Progress(int curNum, int curWave) const;

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  float BarWidth() const;
  engine::Ref<EnemySpawner> spawner_;
  engine::TweenHandle fillTween_, iconTween_;
};

}  // namespace game
