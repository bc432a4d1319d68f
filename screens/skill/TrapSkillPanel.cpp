/*
 * Sells skill level-ups and plays the draw. A press pays through CurrencyMgr, RandomSkill picks a
 * skill and stores its new level at once, and Run then moves the highlight over the icons before
 * FinishRoll shows the result. The roll is display alone, so stopping it in OnDisable loses no
 * level. Refresh derives price, button and cap note from the total of level-ups and also runs on
 * currency changes while the page is shown.
 */
#include "screens/skill/TrapSkillPanel.h"

#include <algorithm>
#include <cmath>

#include "core/config/LevelInfo.h"
#include "core/data/CurrencyMgr.h"
#include "core/data/DataTables.h"
#include "core/data/LevelDataMgr.h"
#include "core/data/TrapSkillDataMgr.h"
#include "core/services/Common.h"
#include "core/services/Factory.h"
#include "core/ui/UILayout.h"
#include "core/ui/UIMgr.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/UIButton.h"
#include "engine/World.h"
#include "screens/cards/ScreenFx.h"
#include "screens/skill/SkillInfoTip.h"
#include "screens/widgets/UIMarks.h"

namespace game {

namespace {

// Used by both ShowPage and IsFullLevelUp, so the page and its red point open together. The text
// of "LockedPanel" in Layout names the stage separately and has to be changed with it.
constexpr int kUnlockLevel = 7;

}  // namespace

void TrapSkillPanel::Layout(engine::GameObject& page, TrapSkillPanel& panel) {
  engine::GameObject* normal = UILayout::Stretched(page, "Normal");
  panel.normalPanel = normal;
  const TrapSkillEnum skills[] = {TrapSkillEnum::ConsumeMastery, TrapSkillEnum::GroundMastery,
                                  TrapSkillEnum::WallMastery,    TrapSkillEnum::TerrainMaster,
                                  TrapSkillEnum::PrefectCompose, TrapSkillEnum::Proficiency,
                                  TrapSkillEnum::PowerfulKilling};
  int i = 0;
  for (TrapSkillEnum s : skills) {
    // Three columns, 300 apart, filled row by row: index 4 has column 1 and row 1 and lands at (0,
    // 200); the seventh icon starts the third row at (-300, -100).
    const engine::Vector2 pos{-300.0f + 300.0f * static_cast<float>(i % 3),
                              500.0f - 300.0f * static_cast<float>(i / 3)};
    engine::GameObject* go =
        UILayout::Element(*normal, "Skill_" + std::to_string(static_cast<int>(s)), pos, {220, 260});
    auto* item = go->AddComponent<UITrapSkillItem>();
    item->m_TrapSkillEnum = s;
    item->selectGo = UILayout::Image(*go, "Select", {0, 0}, {230, 270}, "frame_select")->gameObject();
    // The frame is larger than the button and takes no pointer input, leaving taps to the button.
    item->selectGo->GetComponent<engine::UIImage>()->raycastTarget = false;
    item->selectGo->SetActive(false);
    engine::UIButton* btn = UILayout::Button(*go, "Btn", {0, 20}, {180, 180}, "", "");
    btn->onClick.Add(item, [item] { item->Btn_OnSelectClick(); });
    item->iconImage = btn->gameObject()->GetComponent<engine::UIImage>();
    item->nameText = UILayout::Label(*go, "Name", {0, -100}, {220, 40}, "");
    item->lvText = UILayout::Label(*go, "Level", {0, 110}, {220, 36}, "");
    panel.itemList.emplace_back(item);
    ++i;
  }
  panel.destribeText = UILayout::Label(*normal, "Describe", {0, -400}, {900, 120}, "");
  engine::UIButton* up = UILayout::Button(*normal, "LevelUpBtn", {0, -600}, {360, 130}, "Level up");
  up->onClick.Add(&panel, [&panel] { panel.Brn_OnLevelUpClick(); });
  panel.levelUpBtnGo = up->gameObject();
  panel.payText = UILayout::Label(*up->gameObject(), "Pay", {0, -50}, {300, 40}, "");
  engine::GameObject* locked = UILayout::Element(*normal, "Locked", {0, -600}, {800, 100});
  panel.lockedGo = locked;
  panel.locekdText = UILayout::Label(*locked, "Text", {0, 0}, {800, 100}, "");
  locked->SetActive(false);
  engine::GameObject* mask = UILayout::Stretched(page, "Mask");
  // Alpha 0 keeps the input blocker invisible.
  mask->AddComponent<engine::UIImage>()->color = engine::Color{0, 0, 0, 0};
  panel.maskGo = mask;
  mask->SetActive(false);
  engine::GameObject* lockedPage = UILayout::Stretched(page, "LockedPanel");
  UILayout::Label(*lockedPage, "Text", {0, 0}, {900, 100}, "Activated in stage 1-7");
  panel.lockedPanel = lockedPage;
  lockedPage->SetActive(false);
  // Entry 0 applies to the first 16 level-ups, entry 1 to the next 16, and so on; the last one
  // goes on for all later steps.
  panel.upPercents = {1.1f, 1.08f, 1.06f, 1.05f, 1.04f, 1.03f, 1.02f, 1.01f};
}

MainPage TrapSkillPanel::Page() {
  MainPage page;
  page.layout = [](engine::GameObject& root) {
    TrapSkillPanel::Layout(root, *root.AddComponent<TrapSkillPanel>());
  };
  // The panel is looked up at each query; a root without one shows no red point.
  page.redPoint = [](engine::GameObject& root) {
    auto* panel = root.GetComponent<TrapSkillPanel>();
    return panel && panel->IsFullLevelUp();
  };
  return page;
}

// Compounds the factor of each full step 16 times and that of the started step r times. For t =
// 20, k is 1 and r is 4: 50 * 1.1^16 * 1.08^4 is about 312.6, rounded to 313 and cut to 310.
// Negative t counts as 0, which gives baseGold.
int TrapSkillPanel::GetPrice(int t) const {
  if (t < 0) t = 0;
  const int k = t / kStep;
  const int r = t % kStep;
  // The scene names one factor per step; a step beyond the list keeps the last factor.
  auto factor = [this](int step) -> double {
    // With no factors the price stays at baseGold.
    if (upPercents.empty()) return 1.0;
    const size_t i = std::min(static_cast<size_t>(step), upPercents.size() - 1);
    return upPercents[i];
  };
  double price = baseGold;
  for (int i = 0; i < k; ++i) price *= std::pow(factor(i), kStep);
  price *= std::pow(factor(k), r);
  // Kept within an int: a long game must not overflow the price.
  price = std::min(std::nearbyint(price), 2.0e9);
  int p = static_cast<int>(price);
  // Integer division drops the last digit to a zero; prices up to 100 keep their exact value, such
  // as 55 for t = 1.
  if (p > 100) p = p / 10 * 10;
  return p;
}

void TrapSkillPanel::OnEnable() {
  UIMarks::Show(maskGo, false);
  isRun = false;
  if (destribeText) destribeText->gameObject()->SetActive(false);
  showId_ = Invoke([this] { ShowPage(); }, 0.1);
}

void TrapSkillPanel::ShowPage() {
  // Items get the page before the first Refresh, because they take the grey tint for unlearnt
  // skills from it.
  for (auto& item : itemList)
    if (item) item->InitData(this);
  Refresh();
  CurrencyMgr& money = world().Get<CurrencyMgr>();
  // Removing first keeps one handler per panel, however often the page is shown.
  money.OnRefreshCurrencyAction.RemoveAll(this);
  money.OnRefreshCurrencyAction.Add(this, [this] { Refresh(); });
  const bool open = world().Get<LevelDataMgr>().IsPassLevel(kUnlockLevel);
  UIMarks::Show(normalPanel, open);
  UIMarks::Show(lockedPanel, !open);
}

void TrapSkillPanel::OnDisable() {
  world().Get<CurrencyMgr>().OnRefreshCurrencyAction.RemoveAll(this);
  // FinishRoll will not run for a stopped roll, so its clean-up of flags and mask is done here,
  // without the result tip.
  if (rollPending_) {
    // The roll ends with the page; the level-up was stored with the payment.
    if (rollId_) StopRoutine(rollId_);
    rollId_ = 0;
    isRun = false;
    UIMarks::Show(maskGo, false);
    rollPending_ = false;
  }
}

void TrapSkillPanel::Refresh() {
  engine::World& w = world();
  for (auto& item : itemList)
    if (item) item->Refresh();
  const LevelInfo* top = w.Get<LevelDataMgr>().GetMaxUnlockedLevel(1);
  // Without an unlocked level there is no chapter to derive a cap from; both button and note are
  // hidden and payNum keeps its value.
  if (!top) {
    UIMarks::Show(levelUpBtnGo, false);
    UIMarks::Show(lockedGo, false);
    return;
  }
  const int t = w.Get<TrapSkillDataMgr>().GetTotalLevelTimes();
  payNum = GetPrice(t);
  if (payText) payText->text = Common::ConvertIntToString(payNum);
  // In chapter 2 the cap is 32: at 31 level-ups the button still shows, at 32 the note replaces
  // it.
  const int cap = kStep * top->chapterId;
  UIMarks::Show(levelUpBtnGo, t < cap);
  UIMarks::Show(lockedGo, t >= cap);
  if (locekdText) locekdText->text = "Please pass more levels";
  // The grey tint does not disable the button; a press without enough coins goes to Buy and ends
  // in the toast.
  if (levelUpBtnGo)
    if (auto* img = levelUpBtnGo->GetComponent<engine::UIImage>())
      img->color = w.Get<CurrencyMgr>().GetCurrencyByType(CurrencyType::Gold) < payNum
                       ? greyMat
                       : engine::Color::white();
}

// Checks that some shown skill can still rise before taking coins. The amount paid is payNum as
// last computed, which is the price on the button after Refresh.
void TrapSkillPanel::Brn_OnLevelUpClick() {
  if (isRun) return;
  engine::World& w = world();
  const TrapSkillDataMgr& skills = w.Get<TrapSkillDataMgr>();
  bool allFull = true;
  for (auto& item : itemList)
    if (item && !skills.IsFullLevel(item->m_TrapSkillEnum)) allFull = false;
  if (allFull) {
    engine::Log::Error("Full level！！！");
    return;
  }
  // The callback holds a Ref rather than a bare this, so it can tell when the panel is gone by the
  // time Buy answers.
  engine::Ref<TrapSkillPanel> self(this);
  w.Get<CurrencyMgr>().Buy(
      CurrencyType::Gold, payNum,
      [self, &w](bool ok) {
        if (!self) return;
        if (ok)
          self->RandomSkill();
        else
          ScreenFx::Toast(w, nullptr, "Not enough Coins!");
      },
      108);
}

// Draws a quality first, then a skill of that quality which is not yet full, favouring those that
// lag behind.
void TrapSkillPanel::RandomSkill() {
  engine::World& w = world();
  TrapSkillDataMgr& skills = w.Get<TrapSkillDataMgr>();
  const TrapSkillQuality quality = skills.GetRandomSkillQuality();
  std::vector<TrapSkillEnum> candidates;
  for (TrapSkillEnum s : w.Get<DataTables>().trapSkillConfig().GetTrapSkillEnumsByQuality(quality))
    if (!skills.IsFullLevel(s)) candidates.push_back(s);
  if (candidates.empty()) {
    engine::Log::Error("对应品质都满级！！！");
    // Nothing of the drawn quality can rise, so the payment is given back. This has to use payNum
    // before a level-up changes the price.
    w.Get<CurrencyMgr>().AddCurrency(CurrencyType::Gold, payNum, 0);
    return;
  }
  if (candidates.size() > 1) {
    std::stable_sort(candidates.begin(), candidates.end(), [&](TrapSkillEnum a, TrapSkillEnum b) {
      return skills.GetTrapSkillLevel(a) < skills.GetTrapSkillLevel(b);
    });
    const int low = skills.GetTrapSkillLevel(candidates.front());
    // Skills too far above the lowest are dropped. The gap is a fifth of the lowest level, rounded
    // down, but at least 2: levels 23, 27 and 28 give gap 4 and drop 28; levels 3, 5 and 6 give
    // gap 2 and drop 6.
    const int gap = std::max(static_cast<int>(low * 0.2), 2);
    std::erase_if(candidates,
                  [&](TrapSkillEnum s) { return skills.GetTrapSkillLevel(s) - low > gap; });
  }
  const TrapSkillEnum pick =
      candidates[static_cast<size_t>(w.random().Range(0, static_cast<int>(candidates.size())))];
  // Stored together with the payment: a game that ends during the roll keeps what it paid for.
  skills.TrapSkillLevelUp(pick);
  rollPending_ = true;
  rollId_ = StartRoutine(Run(pick));
  // Id 0 means no routine started; the result is then shown at once, which also clears
  // rollPending_.
  if (!rollId_) FinishRoll(pick);
}

// Plays 12 to 14 random icons and then the drawn one, 0.1 seconds each, with a pause of 0.5 at the
// end: about two seconds in all. It changes no level.
engine::Routine TrapSkillPanel::Run(TrapSkillEnum trapSkill) {
  engine::World& w = world();
  isRun = true;
  UIMarks::Show(maskGo, true);
  if (UIMgr* ui = UIMgr::Instance(w)) ui->ShowTip(UITipId::MaskTip, Params::Factory::Create("2.5"));
  co_await engine::NextFrame();
  std::vector<TrapSkillEnum> pool;
  for (auto& item : itemList)
    if (item) pool.push_back(item->m_TrapSkillEnum);
  std::vector<TrapSkillEnum> run;
  if (!pool.empty()) {
    const int count = w.random().Range(12, 15);
    // With a single icon no entry can differ from the one before: the roll then stays on it.
    const bool canDiffer = std::any_of(pool.begin(), pool.end(),
                                       [&](TrapSkillEnum s) { return s != pool.front(); });
    for (int i = 0; i < count; ++i) {
      TrapSkillEnum s = pool[static_cast<size_t>(w.random().Range(0, static_cast<int>(pool.size())))];
      // Redraws until the icon differs from the previous one, so the highlight visibly moves at
      // each tick.
      while (canDiffer && !run.empty() && s == run.back())
        s = pool[static_cast<size_t>(w.random().Range(0, static_cast<int>(pool.size())))];
      run.push_back(s);
    }
  }
  // Appended last so that the highlight stops on the drawn skill. It may equal the entry before
  // it, and then the frame rests there for two ticks.
  run.push_back(trapSkill);
  for (TrapSkillEnum s : run) {
    co_await engine::WaitSeconds(0.1);
    SelectItem(s, false);
    ScreenFx::Sound(w, SoundType::SkillSelect_ing);
  }
  co_await engine::WaitSeconds(0.5);
  FinishRoll(trapSkill);
}

// Ends a roll, either from Run or directly from RandomSkill. The flags are cleared first, which
// lets the next press through and leaves OnDisable nothing to stop.
void TrapSkillPanel::FinishRoll(TrapSkillEnum trapSkill) {
  engine::World& w = world();
  isRun = false;
  UIMarks::Show(maskGo, false);
  rollPending_ = false;
  rollId_ = 0;
  Select(trapSkill);
  Refresh();
  ScreenFx::Sound(w, SoundType::SkillSelect_end);
  if (UIMgr* ui = UIMgr::Instance(w))
    ui->ShowTip(UITipId::SkillInfoTip, Params::Factory::Create(static_cast<int>(trapSkill)));
}

// Serves both a tap on an icon and the end of a roll. Each X of the description becomes the value
// in green; a missing row or a description without an X gives an empty text.
void TrapSkillPanel::Select(TrapSkillEnum skillEnum) {
  SelectItem(skillEnum, false);
  if (!destribeText) return;
  destribeText->gameObject()->SetActive(true);
  const TrapSkillInfo* row = world().Get<TrapSkillDataMgr>().GetTrapSkillInfo(skillEnum);
  std::string text;
  if (row && row->destribe.find('X') != std::string::npos) {
    for (char c : row->destribe)
      text += c == 'X' ? "<color=#00FF34>" + SkillInfoTip::NumberText(row->upValue) + "</color>"
                       : std::string(1, c);
  }
  destribeText->text = text;
}

void TrapSkillPanel::SelectItem(TrapSkillEnum skillEnum, bool isForce) {
  // The last argument is false, so isForce turns off every frame regardless of skillEnum; the
  // callers here pass false to highlight by skill.
  for (auto& item : itemList)
    if (item) item->SetSelectImage(skillEnum, isForce, false);
}

bool TrapSkillPanel::IsFullLevelUp() {
  engine::World& w = world();
  // Recomputes payNum instead of relying on Refresh, so the red point works before the page was
  // first shown.
  payNum = GetPrice(w.Get<TrapSkillDataMgr>().GetTotalLevelTimes());
  return w.Get<CurrencyMgr>().GetCurrencyByType(CurrencyType::Gold) >= payNum &&
         w.Get<LevelDataMgr>().IsPassLevel(kUnlockLevel);
}

void TrapSkillPanel::VisitFields(engine::FieldVisitor& v) {
  v.Field("normalPanel", normalPanel);
  v.Field("lockedPanel", lockedPanel);
  v.Field("itemList", itemList);
  v.Field("levelUpBtnGo", levelUpBtnGo);
  v.Field("payText", payText);
  v.Field("lockedGo", lockedGo);
  v.Field("locekdText", locekdText);
  v.Field("destribeText", destribeText);
  v.Field("baseGold", baseGold);
  v.Field("upPercents", upPercents);
  v.Field("maskGo", maskGo);
  v.Field("greyMat", greyMat);
  v.Field("payNum", payNum);
  v.Field("isRun", isRun);
}

}  // namespace game
