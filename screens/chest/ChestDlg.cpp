/*
 * Runs the chest dialog from the draw to the return to the main window. SetParamsInfo takes a
 * request, has ChestDraw draw and credit the awards, and fills chestList and itemList in the same
 * order; later taps only reveal what the player already owns. Btn_OnOpenBoxClick walks chestList
 * while curBoxNum counts down, and isOpen blocks taps until the delay set by OnOpenStarted ends.
 * The summary follows the last opening or the skip button; there a watched video adds diamonds
 * through CallBackNew, and HideClick closes the dialog.
 */
#include "screens/chest/ChestDlg.h"

#include <any>

#include "battle/SceneControl.h"
#include "core/config/ChestConfig.h"
#include "core/data/CurrencyMgr.h"
#include "core/data/LevelDataMgr.h"
#include "core/effects/UIDynamicEffectMgr.h"
#include "core/services/Common.h"
#include "core/services/PoolManager.h"
#include "core/sound/SoundSys.h"
#include "core/ui/UILayout.h"
#include "core/ui/UIMgr.h"
#include "core/ui/NewUIWindow.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Sequence.h"
#include "engine/Transform.h"
#include "engine/Tweens.h"
#include "engine/UIImage.h"
#include "engine/UIText.h"
#include "engine/World.h"
#include "platform/SDKControl.h"
#include "platform/StatisticsControl.h"
#include "screens/chest/ChestDraw.h"
#include "screens/chest/UIAwardItem.h"

namespace game {

namespace {
/// Scene code of the diamonds a summary video adds.
constexpr int kVideoDiamondScene = 212;
/// Game seconds between the last opening and the summary.
constexpr double kSummaryDelay = 2.0;

// Accepts an unset reference, so callers need not check which parts of the dialog are wired.
void SetShown(const engine::Ref<engine::GameObject>& go, bool on) {
  if (engine::GameObject* g = go.Get()) g->SetActive(on);
}
}  // namespace

void ChestDlg::Layout(engine::GameObject& root, ChestDlg& dlg) {
  engine::GameObject* chest = UILayout::Stretched(root, "ChestPanel");
  dlg.chestPanelGo = chest;
  engine::UIButton* box = UILayout::Button(*chest, "BoxBtn", {0, 0}, {500, 500}, "", "chest_1");
  box->onClick.Add(&dlg, [&dlg] { dlg.Btn_OnOpenBoxClick(); });
  dlg.boxImage = box->gameObject()->GetComponent<engine::UIImage>();
  auto* animator = box->gameObject()->AddComponent<engine::Animator>();
  // SetParamsInfo builds these same names from the chest type: a Show state for the entrance and a
  // Chest state for each opening. Rename them in both places.
  for (const char* state : {"Show", "Show_02", "Show_03", "Show_04", "Show_05", "Show_06",
                            "Chest_01", "Chest_02", "Chest_03", "Chest_04", "Chest_05", "Chest_06"})
    animator->AddClip(state, 0.5f);
  dlg.m_animator = animator;
  dlg.boxSprites = {"chest_1", "chest_2", "chest_3", "chest_4", "chest_5", "chest_6"};
  dlg.m_effectTf = &UILayout::Element(*chest, "Effect", {0, 0}, {10, 10})->transform();
  UILayout::Button(*chest, "OpenAllBtn", {0, -700}, {400, 120}, "Open all")
      ->onClick.Add(&dlg, [&dlg] { dlg.Btn_OnOpenAllCardClick(); });
  dlg.awardNumText = UILayout::Label(*chest, "AwardNum", {0, -320}, {200, 80}, "0");

  engine::GameObject* end = UILayout::Stretched(root, "EndPanel");
  dlg.endPanelGo = end;
  dlg.chestContent = &UILayout::Element(*end, "Content", {0, 200}, {1000, 800})->transform();
  engine::UIButton* extra = UILayout::Button(*end, "ExtraCardBtn", {-250, -600}, {400, 140}, "x5 Diamonds");
  extra->onClick.Add(&dlg, [&dlg] { dlg.Btn_OnExtraCardClick(); });
  dlg.extraCardBtnGo = extra->gameObject();
  UILayout::Button(*end, "CloseBtn", {250, -600}, {400, 140}, "Continue")
      ->onClick.Add(&dlg, [&dlg] { dlg.HideClick(); });
  dlg.extraPanelGo = UILayout::Stretched(root, "ExtraPanel");

  // The two award templates: the popup of an opening and the summary's list item.
  engine::GameObject* popup = UILayout::Element(root, "ItemGo", {0, 300}, {200, 260});
  UIAwardItem::Build(*popup);
  dlg.itemGo = popup;
  engine::GameObject* listItem = UILayout::Element(root, "ItemGo_2", {0, 0}, {200, 260});
  UIAwardItem::Build(*listItem);
  dlg.itemGo_2 = listItem;
  // The templates stay hidden; the code that clones them activates each copy.
  popup->SetActive(false);
  listItem->SetActive(false);
  dlg.extraPanelGo->SetActive(false);
  end->SetActive(false);
}

void ChestDlg::OnEnable() {
  engine::World& w = world();
  if (SoundSys* s = SoundSys::Instance(w)) {
    s->PlaySoundByType(SoundType::EnterChestDlg);
    s->StopBGMusic();
  }
  // Paired with RemoveAll in OnDisable. A handler left over from an earlier showing would draw and
  // credit the same request a second time.
  onParamChange.Add(this, [this](ParamsPtr p) { SetParamsInfo(p); });
  // The flag can still be set from the last showing, and the chest would then ignore taps.
  isOpen = false;
  // The video button needs level 3 passed; ShowSummary makes the same test before it records the
  // offer, so change both together.
  SetShown(extraCardBtnGo, w.Get<LevelDataMgr>().IsPassLevel(3));
  ReturnEffect();
}

void ChestDlg::OnDisable() { onParamChange.RemoveAll(this); }

void ChestDlg::PanelControl(bool showEnd) {
  SetShown(chestPanelGo, !showEnd);
  SetShown(endPanelGo, showEnd);
  SetShown(extraPanelGo, false);
}

void ChestDlg::SetParamsInfo(const ParamsPtr& p) {
  PanelControl(false);
  if (!p) return;
  // Only an object carrier with a request starts a show; anything else is ignored.
  if (p->kind() != Params::ParamKind::Object) return;
  // The pointer form of any_cast gives null for a carrier holding another type, where the
  // reference form would throw.
  const auto* request = std::any_cast<OpenBoxInfo>(&p->Getobject());
  if (!request) return;
  // Stored before the draw, because GetListChest builds its ChestDraw from m_OpenBoxInfo.
  m_OpenBoxInfo = *request;
  engine::World& w = world();

  SetShown(itemGo, false);
  SetShown(itemGo_2, false);
  std::string state = "Show";
  if (engine::UIImage* img = boxImage.Get()) {
    if (const ChestInfo* row = ChestDraw::chestConfig(w).GetInfo(m_OpenBoxInfo.boxId)) {
      // Chest types 201 to 206 become 0 to 5. Type 203 gives k = 2: picture boxSprites[2],
      // entrance Show_03 and opening Chest_03. A type outside the range keeps the current picture
      // and opening state and plays plain Show.
      const int k = static_cast<int>(row->chestType) - 201;
      if (k >= 0 && k < 6) {
        if (k < static_cast<int>(boxSprites.size())) img->sprite = boxSprites[static_cast<size_t>(k)];
        state = k == 0 ? "Show" : "Show_0" + std::to_string(k + 1);
        openChestName = "Chest_0" + std::to_string(k + 1);
      }
    }
  }
  if (engine::Animator* a = m_animator.Get()) a->Play(state, 0, 0.0f);

  for (auto& item : itemList)
    if (UIAwardItem* i = item.Get()) w.DestroyImmediate(i->gameObject());
  itemList.clear();

  // This call also pays out the awards, so it must run once per request. A player who skips the
  // openings loses nothing.
  std::vector<Chest> awards = GetListChest(m_OpenBoxInfo.boxId);
  if (const engine::GameObject* tmpl = itemGo_2.Get()) {
    for (const Chest& award : awards) {
      engine::GameObject* go = w.Instantiate(*tmpl, chestContent.Get());
      go->SetActive(true);
      go->transform().SetLocalScale({1, 1, 1});
      UIAwardItem* item = go->GetComponent<UIAwardItem>();
      if (!item) item = go->AddComponent<UIAwardItem>();
      item->InitData(award, 0, false, nullptr);
      itemList.emplace_back(item);
    }
  }
  // Moved only after the loop above has read awards; from here on chestList holds the draw.
  chestList = std::move(awards);
  curBoxNum = static_cast<int>(chestList.size());
  if (UIAwardItem* popup = poupupMode.Get()) w.DestroyImmediate(popup->gameObject());
  poupupMode = nullptr;
  if (engine::UIText* t = awardNumText.Get()) t->text = std::to_string(curBoxNum);

  std::vector<StatisticsControl::BoxPropInfo> props;
  // Coins and diamonds carry no card id, so they are reported by their type, 200 or 300, and cards
  // by typeIndex.
  for (const Chest& c : chestList)
    props.emplace_back(c.type == 200 || c.type == 300 ? c.type : c.typeIndex, c.num);
  StatisticsControl::Instance(w).DoStatistics_BoxOpen(m_OpenBoxInfo.boxId, "000000000", 1, props);
}

std::vector<Chest> ChestDlg::GetListChest(int chestId) {
  return ChestDraw(world(), m_OpenBoxInfo, coinSprite, diamondSprite).GetListChest(chestId);
}

Chest ChestDlg::NewSpecialDetect(const Chest& award, int s) {
  return ChestDraw(world(), m_OpenBoxInfo, coinSprite, diamondSprite).NewSpecialDetect(award, s);
}

// GetListChest has already credited what it returns; passing one of those awards here would pay it
// twice.
void ChestDlg::NewAward(const Chest& award) {
  ChestDraw(world(), m_OpenBoxInfo, coinSprite, diamondSprite).NewAward(award);
}

// For card 10101 x3, another card x2 and 10101 x4, index 0 gives 4 and index 2 gives 0. These
// later shards are already credited but not yet revealed to the player. An index outside the list
// gives 0.
int ChestDlg::GetCutCardNum(int index) const {
  int sum = 0;
  if (index < 0 || index >= static_cast<int>(chestList.size())) return 0;
  const int card = chestList[static_cast<size_t>(index)].typeIndex;
  for (size_t i = static_cast<size_t>(index) + 1; i < chestList.size(); ++i)
    if (chestList[i].typeIndex == card) sum += chestList[i].num;
  return sum;
}

void ChestDlg::ShowSummary() {
  PanelControl(true);
  engine::World& w = world();
  if (w.Get<LevelDataMgr>().IsPassLevel(3))
    StatisticsControl::Instance(w).DoStatistics_AdShow(static_cast<int>(AdLocation::ChestDlg_MoreCard));
}

void ChestDlg::Btn_OnOpenBoxClick() {
  if (isOpen) return;
  isOpen = true;
  engine::World& w = world();
  // With nothing left to open, a tap goes straight to the summary.
  if (curBoxNum <= 0) {
    StopAllRoutines();
    ShowSummary();
    return;
  }
  // The number already opened is the next index: with 5 awards and 3 left it is 2.
  const int index = static_cast<int>(chestList.size()) - curBoxNum;
  const Chest& award = chestList[static_cast<size_t>(index)];
  if (UIAwardItem* old = poupupMode.Get()) w.DestroyImmediate(old->gameObject());
  poupupMode = nullptr;
  if (const engine::GameObject* tmpl = itemGo.Get()) {
    engine::GameObject* go = w.Instantiate(*tmpl, chestPanelGo.Get() ? &chestPanelGo->transform() : nullptr);
    go->SetActive(true);
    UIAwardItem* popup = go->GetComponent<UIAwardItem>();
    if (!popup) popup = go->AddComponent<UIAwardItem>();
    poupupMode = popup;
    popup->InitData(award, GetCutCardNum(index), true,
                    [this](engine::GameObject* fx, float seconds) { OnOpenStarted(fx, seconds); });
  } else {
    // Without a popup there is no callback to release isOpen, so the opening starts here with no
    // effect and no wait.
    OnOpenStarted(nullptr, 0.0f);
  }
  if (SoundSys* s = SoundSys::Instance(w))
    s->PlaySoundByType(award.type == 100 || award.type == 103 ? SoundType::SpecialOpenBox
                                                              : SoundType::OpenBox);
  --curBoxNum;
  if (engine::UIText* t = awardNumText.Get()) t->text = std::to_string(curBoxNum);
  // Leaves the last award on view for a moment before the summary replaces the chest view.
  if (curBoxNum == 0) Invoke([this] { ShowSummary(); }, kSummaryDelay);
}

void ChestDlg::OnOpenStarted(engine::GameObject* effect, float seconds) {
  if (engine::Animator* a = m_animator.Get()) a->Play(openChestName, 0, 0.0f);
  if (effect) {
    // The previous effect goes back to the pool first, since m_currEffect can track only one.
    ReturnEffect();
    engine::GameObject* fx = PoolManager::Instance().GetObject(effect, m_effectTf.Get());
    if (fx) {
      fx->transform().SetLocalPosition({0, 0, 0});
      fx->SetActive(true);
      m_currEffect = fx;
    }
  }
  // Taps count again only once the popup's stated time has passed.
  Invoke([this] { isOpen = false; }, seconds);
}

void ChestDlg::ReturnEffect() {
  if (engine::GameObject* fx = m_currEffect.Get()) PoolManager::Instance().RecycleObject(fx);
  // Forgetting the object keeps it from being recycled twice.
  m_currEffect = nullptr;
}

// Unopened awards need no handling here, as the draw has already credited them.
void ChestDlg::Btn_OnOpenAllCardClick() {
  isOpen = false;
  StopAllRoutines();
  ShowSummary();
}

void ChestDlg::Btn_OnExtraCardClick() {
  engine::World& w = world();
  const int level = SceneControl::NormalLevelConvert(w);
  // Nothing is paid yet; the diamonds are added in CallBackNew when the video reports success.
  SDKControl::Instance(w).ShowAd(level, AdLocation::ChestDlg_MoreCard,
                                 [ref = engine::Ref<ChestDlg>(this)](bool ok) {
                                   // The dialog may be gone by the time the video ends.
                                   if (ChestDlg* d = ref.Get()) d->CallBackNew(ok);
                                 },
                                 AdType::VIDEO);
}

void ChestDlg::CallBackNew(bool success) {
  if (!success) return;
  // The button stays away until the dialog is next enabled, so the bonus is not offered again for
  // this draw.
  SetShown(extraCardBtnGo, false);
  engine::World& w = world();
  CurrencyMgr& wallet = w.Get<CurrencyMgr>();
  for (auto& ref : itemList) {
    UIAwardItem* item = ref.Get();
    // Only diamond awards are multiplied; coins and cards stay as drawn.
    if (!item || item->curChest.type != 300) continue;
    const int num = item->curChest.num;
    if (const engine::GameObject* fx = fiveDiamondEffect.Get()) {
      if (engine::GameObject* copy = PoolManager::Instance().GetObject(fx, nullptr)) {
        copy->transform().SetPosition(item->transform().position());
        copy->SetActive(true);
      }
    }
    if (engine::UIText* t = item->m_num.Get()) t->text = "x" + Common::ConvertIntToString(num * 5);
    // The draw already paid num, so four times more makes five: an award of 20 shows x100 and adds
    // 80.
    wallet.AddCurrency(CurrencyType::Diamond, num * 4, kVideoDiamondScene);
    // Both wallet calls get the same amount, as in ChestDraw::NewAward; keep them in step.
    wallet.AddCurrencyNew(CurrencyChannel::Vedio, CurrencyType::Diamond, num * 4);
    engine::Transform& tf = item->transform();
    auto seq = engine::Tweens::Sequence();
    // The tile swells to 1.25, dips to 0.8 and settles at its normal scale, 0.3 s in all.
    seq->Append(engine::Tweens::DoScale(tf, 1.25f, 0.1f))
        ->Append(engine::Tweens::DoScale(tf, 0.8f, 0.15f))
        ->Append(engine::Tweens::DoScale(tf, 1.0f, 0.05f));
  }
}

void ChestDlg::HideClick() {
  engine::World& w = world();
  UIMgr* ui = UIMgr::Instance(w);
  if (ui) {
    NewUIWindow* main = ui->FindWindow(UIWindowID::Main);
    // OnEnable stopped the background music, so it is resumed here if the main window is already
    // active. The test comes before ChangeWindow, which may alter that state.
    if (main && main->gameObject()->activeInHierarchy())
      if (SoundSys* s = SoundSys::Instance(w)) s->PlayBGMusic(BgMusicType::main);
    ui->ChangeWindow(UIWindowID::Main);
  }
  if (SceneControl* sc = SceneControl::Instance(w)) sc->ClearScene();
  bool coins = false, diamonds = false;
  // Each currency flies once, however many awards it had, and awards skipped unopened count too.
  for (const Chest& c : chestList) {
    coins = coins || c.type == 200;
    diamonds = diamonds || c.type == 300;
  }
  if (UIDynamicEffectMgr* fx = UIDynamicEffectMgr::Instance(); fx) {
    // The effects start at the chest, or at the dialog itself when no animator is wired.
    const engine::Transform* from = m_animator.Get() ? &m_animator->transform() : &transform();
    if (coins) fx->CreateGoldEffect(from);
    if (diamonds) fx->CreateDiamondEffect(from);
  }
  // Hidden last, because the effects above take their starting point from transforms of this
  // dialog.
  if (ui) ui->HideDlg(UIDlgId::ChestDlg);
}

void ChestDlg::VisitFields(engine::FieldVisitor& v) {
  // The base dialog's fields come first. The request, the awards and the counter are not listed,
  // since SetParamsInfo fills them for each request.
  NewUIDlg::VisitFields(v);
  v.Field("itemGo", itemGo);
  v.Field("itemGo_2", itemGo_2);
  v.Field("chestContent", chestContent);
  v.Field("boxImage", boxImage);
  v.Field("boxSprites", boxSprites);
  v.Field("m_animator", m_animator);
  v.Field("chestPanelGo", chestPanelGo);
  v.Field("endPanelGo", endPanelGo);
  v.Field("extraPanelGo", extraPanelGo);
  v.Field("awardNumText", awardNumText);
  v.Field("extraCardBtnGo", extraCardBtnGo);
  v.Field("fiveDiamondEffect", fiveDiamondEffect);
  v.Field("m_effectTf", m_effectTf);
}

}  // namespace game
