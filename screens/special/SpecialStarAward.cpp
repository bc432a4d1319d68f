/*
 * Shows a chapter's stars against its next star award and pays that award out through the chest
 * dialog. InitData sets the chapter, Refresh picks the award row, the text, the bar and the button
 * colour, and a click claims the shown award and refreshes again. The claimed mark kept by
 * LevelDataMgr is the star target of the last claimed award, and it decides which row comes next.
 */
#include "screens/special/SpecialStarAward.h"

#include "battle/SceneControl.h"
#include "core/config/ConfigAssetsMgr.h"
#include "core/config/SpecialAwardConfig.h"
#include "core/data/LevelDataMgr.h"
#include "core/services/Factory.h"
#include "core/services/OpenBoxInfo.h"
#include "core/ui/UILayout.h"
#include "core/ui/UIMgr.h"
#include "engine/Log.h"
#include "engine/UIButton.h"
#include "engine/World.h"
#include "platform/StatisticsControl.h"
#include "screens/cards/ScreenFx.h"

namespace game {

SpecialStarAward* SpecialStarAward::Create(engine::GameObject& parent, const std::string& name, engine::Vector2 pos) {
  engine::GameObject* go = UILayout::Element(parent, name, pos, {600, 100});
  auto* award = go->AddComponent<SpecialStarAward>();
  engine::UIImage* bar = UILayout::Image(*go, "Bar", {-60, 0}, {420, 40}, "bar_bg");
  bar->raycastTarget = false;
  award->fillImage = UILayout::Image(*bar->gameObject(), "Fill", {0, 0}, {420, 40}, "bar_fill");
  award->fillImage->raycastTarget = false;
  award->starNumText = UILayout::Label(*bar->gameObject(), "StarNum", {0, 0}, {420, 40}, "");
  engine::UIButton* box = UILayout::Button(*go, "BoxBtn", {230, 0}, {100, 100}, "", "box_star");
  award->boxImage = box->gameObject()->GetComponent<engine::UIImage>();
  return award;
}

void SpecialStarAward::Awake() {
  // Copies of a card come without listeners: each widget wires its own button.
  if (boxImage)
    if (auto* button = boxImage->gameObject()->GetComponent<engine::UIButton>())
      button->onClick.Add(this, [this] { Btn_OnBoxAwardClick(); });
}

void SpecialStarAward::InitData(int chapterId) {
  m_ChapterId = chapterId;
  Refresh();
}

// With targets 10, 20 and 30, a claimed mark of 10 and 17 stars, the row for 20 is shown as
// "17/20", the bar is filled to 0.85 and the chest is grey; at 20 stars it turns white.
void SpecialStarAward::Refresh() {
  engine::World& w = world();
  LevelDataMgr& levels = w.Get<LevelDataMgr>();
  const ConfigAssetsMgr* config = ConfigAssetsMgr::Find(w);
  const SpecialAwardConfig* table = config ? config->_specialAwardConfig.get() : nullptr;
  const int claimed = levels.GetStarNumByChapterId(m_ChapterId);
  hasAward = false;
  if (table) {
    const auto& rows = table->GetInfoList(m_ChapterId);
    // The first row above the claimed mark wins, so the rows have to come in rising order of
    // targetStarNum.
    for (const SpecialAwardInfo* row : rows) {
      if (row->targetStarNum > claimed) {
        m_AwardInfo = *row;
        hasAward = true;
        break;
      }
    }
    // All awards claimed: the last row stays on show, and as claimed is no longer below target the
    // chest is grey.
    if (!hasAward && !rows.empty()) {
      m_AwardInfo = *rows.back();
      hasAward = true;
    }
  }
  const int target = hasAward ? m_AwardInfo.targetStarNum : 0;
  const int total = levels.GetTotalChapterIdStarNum(m_ChapterId);
  if (starNumText) starNumText->text = std::to_string(total) + "/" + std::to_string(target);
  // A chapter without award rows has no target to fill towards.
  if (fillImage) fillImage->SetFillAmount(target > 0 ? static_cast<float>(total) / static_cast<float>(target) : 0.0f);
  // The click tests the same two conditions itself, so a grey chest still answers with the reason.
  const bool claimable = hasAward && claimed < target && target <= total;
  if (boxImage) boxImage->color = claimable ? engine::Color(1, 1, 1, 1) : engine::Color(0.6f, 0.6f, 0.6f, 1);
}

void SpecialStarAward::Btn_OnBoxAwardClick() {
  engine::World& w = world();
  if (!hasAward) {
    engine::Log::Error("SpecialStarAward: no star award for chapter " + std::to_string(m_ChapterId));
    return;
  }
  LevelDataMgr& levels = w.Get<LevelDataMgr>();
  const int target = m_AwardInfo.targetStarNum;
  if (levels.GetTotalChapterIdStarNum(m_ChapterId) < target) {
    ScreenFx::Toast(w, nullptr, "You need more Stars");
    return;
  }
  if (levels.GetStarNumByChapterId(m_ChapterId) >= target) {
    ScreenFx::Toast(w, nullptr, "You have receive all rewards");
    return;
  }
  // The chest's level is the battle scene's current one when there is a scene, else the one
  // LevelDataMgr gives.
  const SceneControl* sc = SceneControl::Instance(w);
  const int level = sc ? sc->CurLevel : levels.GetCurLevel();
  UIMgr* ui = UIMgr::Instance(w);
  const OpenBoxInfo box(m_AwardInfo.boxId, level, false, false, false, m_AwardInfo.mul, CurrencyChannel::Normal);
  // The award counts as claimed only once the chest dialog that credits it has opened.
  if (!ui || !ui->ShowDlg(UIDlgId::ChestDlg, Params::Factory::Create(box))) {
    engine::Log::Error("SpecialStarAward: the chest dialog could not open");
    return;
  }
  StatisticsControl::Instance(w).DoStatistics_BoxGet(m_AwardInfo.boxId, "000000000", 1, 3, 0);
  // Raising the mark has to come before Refresh, which then moves on to the next row. With 20
  // stars, claiming the award for 10 leaves the one for 20 claimable at once by another click.
  levels.SetStarNumData(m_ChapterId, target);
  Refresh();
}

// m_AwardInfo is left out; Refresh fills it from the table again.
void SpecialStarAward::VisitFields(engine::FieldVisitor& v) {
  v.Field("starNumText", starNumText);
  v.Field("fillImage", fillImage);
  v.Field("boxImage", boxImage);
  v.Field("m_ChapterId", m_ChapterId);
  v.Field("hasAward", hasAward);
}

}  // namespace game
