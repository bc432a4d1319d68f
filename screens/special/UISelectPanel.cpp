/*
 * Lists one chapter's special levels as a grid of stage buttons and passes a tapped stage to the
 * page. CreateLevelItem rebuilds the whole list from the hidden template and remembers the chapter
 * and the page; each stage gets this panel as its parent and calls SelectLevel on it. Closing just
 * hides the panel, and its stages stay until the next fill.
 */
#include "screens/special/UISelectPanel.h"

#include "core/data/DataTables.h"
#include "core/ui/UILayout.h"
#include "engine/UIButton.h"
#include "engine/UIRect.h"
#include "engine/World.h"
#include "screens/special/SpecialLevelDlg.h"
#include "screens/special/UISelectLevelItem.h"

namespace game {

namespace {

// Stages sit in rows of four.
constexpr int kStagesPerRow = 4;
// Four columns 210 apart span -315 to 315, which centres the row.
constexpr float kStageStepX = 210.0f;
constexpr float kStageStepY = 260.0f;

}  // namespace

UISelectPanel* UISelectPanel::Create(engine::GameObject& parent, const std::string& name) {
  engine::GameObject* go = UILayout::Stretched(parent, name);
  auto* panel = go->AddComponent<UISelectPanel>();
  // A full-screen backing keeps taps off the cards below while the list is open.
  UILayout::Image(*go, "Mask", {0, 0}, {1080, 1920}, "mask_black");
  UILayout::Image(*go, "Bg", {0, 0}, {960, 1200}, "select_panel_bg")->raycastTarget = false;
  panel->nameText = UILayout::Label(*go, "Name", {0, 520}, {700, 80}, "");
  engine::GameObject* stages = UILayout::Element(*go, "Stages", {0, 0}, {900, 900});
  panel->groupTrans = &stages->transform();
  UISelectLevelItem* item = UISelectLevelItem::Create(*stages, "StageItem");
  item->gameObject()->SetActive(false);
  panel->itemGo = item->gameObject();
  // The page makes the panel directly instead of copying it, so its listener can be added here
  // rather than in Awake.
  UILayout::Button(*go, "CloseBtn", {420, 540}, {100, 100}, "X")->onClick.Add(panel, [panel] { panel->Btn_OnCloseClick(); });
  return panel;
}

void UISelectPanel::CreateLevelItem(int chapterId, SpecialLevelDlg* dlg) {
  engine::World& w = world();
  curChapterId = chapterId;
  levelDlg = dlg;
  levelConfigPro = &w.Get<DataTables>().levelConfigPro();
  if (itemGo) itemGo->SetActive(false);
  for (auto& item : itemList)
    if (item) w.DestroyImmediate(item->gameObject());
  itemList.clear();
  const std::vector<const LevelInfo*> rows = levelConfigPro->GetInfoList(1, chapterId);
  if (itemGo) {
    engine::Transform* parent = groupTrans ? groupTrans.Get() : &transform();
    for (size_t i = 0; i < rows.size(); ++i) {
      engine::GameObject* copy = w.Instantiate(*itemGo, parent);
      copy->SetName("Stage" + std::to_string(rows[i]->checkpointId));
      if (auto* r = copy->GetComponent<engine::UIRect>()) {
        const int col = static_cast<int>(i) % kStagesPerRow;
        const int line = static_cast<int>(i) / kStagesPerRow;
        r->SetAnchoredPosition({-315.0f + kStageStepX * static_cast<float>(col), 320.0f - kStageStepY * static_cast<float>(line)});
      }
      copy->SetActive(true);
      if (auto* item = copy->GetComponent<UISelectLevelItem>()) {
        item->InitData(*rows[i], this);
        itemList.emplace_back(item);
      }
    }
  }
  // The title comes from the row of the chapter's first stage and is empty without one.
  const LevelInfo* first = levelConfigPro->GetInfo(1, chapterId, 1);
  if (nameText) nameText->text = first ? first->chapterName : "";
}

// No callback is passed: the stage holds no state to release, and the page itself refuses a second
// start during the effect.
void UISelectPanel::SelectLevel(int level) {
  if (SpecialLevelDlg* dlg = levelDlg.Get()) dlg->SelectLevel(level, nullptr);
}

void UISelectPanel::Btn_OnCloseClick() { gameObject()->SetActive(false); }

void UISelectPanel::VisitFields(engine::FieldVisitor& v) {
  v.Field("groupTrans", groupTrans);
  v.Field("itemGo", itemGo);
  v.Field("nameText", nameText);
  v.Field("itemList", itemList);
  v.Field("curChapterId", curChapterId);
  v.Field("levelDlg", levelDlg);
}

}  // namespace game
