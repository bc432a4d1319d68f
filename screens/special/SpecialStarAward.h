#pragma once
// The star progress of a special chapter's card: the chapter's summed best stars against the
// next star award not yet claimed, and the chest button that claims it (one award per click).
#include <string>

#include "core/config/SpecialAwardInfo.h"
#include "engine/Component.h"
#include "engine/UIImage.h"
#include "engine/UIText.h"

namespace game {

class SpecialStarAward : public engine::Behaviour<SpecialStarAward> {
 public:
  /// "stars/target".
  engine::Ref<engine::UIText> starNumText;
  /// The progress bar.
  engine::Ref<engine::UIImage> fillImage;
  /// The chest button's image: white when the award can be claimed, else grey.
  engine::Ref<engine::UIImage> boxImage;
  /// The chapter shown.
  int m_ChapterId = 1;
  /// The award now shown (meaningful while hasAward).
  SpecialAwardInfo m_AwardInfo;
  /// The chapter has an award row.
  bool hasAward = false;

  /// Lay out the widget under parent as "name" ("StarNum", "Bar/Fill", button "BoxBtn").
  static SpecialStarAward* Create(engine::GameObject& parent, const std::string& name, engine::Vector2 pos);

  /// Show chapterId's progress.
  void InitData(int chapterId);
  /// Show the next unclaimed award (the last one once all are claimed) against the stars.
  void Refresh();
  /// The chest button: claim the shown award when its stars are reached.
  void Btn_OnBoxAwardClick();

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void Awake() override;
};

}  // namespace game
