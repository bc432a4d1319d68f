/*
 * Shows an enemy's card over a paused battle and resumes the battle when the display time is up.
 * OnEnable subscribes to the parameter event and restarts the timer, and the enemy id that arrives
 * fills the card using the current level's difficulty. Update counts real time and then calls
 * HideClick, which hides at once and lifts the pause. Hide is the other way out: it plays the
 * shrink first and leaves the pause and time scale alone.
 */
#include "battle_ui/NewEnemyTip.h"

#include "battle/SceneControl.h"
#include "battle_ui/NoviceGuideMgr.h"
#include "battle_ui/tutorial/UIGuideDriver.h"
#include "core/config/ConfigAssetsMgr.h"
#include "core/config/EnemyConfig.h"
#include "core/config/LevelConfig.h"
#include "core/services/GameManager.h"
#include "core/ui/UILayout.h"
#include "core/ui/UIMgr.h"
#include "core/widgets/AnimationRealTimePlay.h"
#include "core/widgets/ParticleRealTimePlay.h"
#include "engine/Animation.h"
#include "engine/ParticleSystem.h"
#include "engine/Transform.h"
#include "engine/World.h"

namespace game {

void NewEnemyTip::Layout(engine::GameObject& root, NewEnemyTip& tip) {
  UILayout::Stretched(root, "Mask")->AddComponent<engine::UIImage>()->color = {0, 0, 0, 0.6f};
  tip.iconImage = UILayout::Image(root, "Icon", {0, 350}, {300, 300}, "");
  tip.nameText = UILayout::Label(root, "Name", {0, 150}, {800, 80}, "");
  tip.typeText = UILayout::Label(root, "Type", {0, 70}, {800, 60}, "");
  tip.describeText = UILayout::Label(root, "Describe", {0, -30}, {800, 120}, "");
  tip.hpText = UILayout::Label(root, "Hp", {0, -130}, {800, 60}, "");
  tip.speedText = UILayout::Label(root, "Speed", {0, -200}, {800, 60}, "");
  tip.weightText = UILayout::Label(root, "Weight", {0, -270}, {800, 60}, "");
  engine::GameObject* line = UILayout::Element(root, "OtherLine", {0, -340}, {800, 60});
  tip.otherText = UILayout::Label(*line, "Text", {0, 0}, {800, 60}, "");
  root.AddComponent<UIGuideDriver>()->AddGuideStep(GuideStepEnum::FirstLevel_WaitingEnemy, true);
  // The tip shows while the battle's clock stands at 0: its entry animation and the glow behind
  // the enemy run on real time.
  engine::GameObject* glow = UILayout::Element(root, "Glow", {0, 350}, {400, 400});
  auto* particles = glow->AddComponent<engine::ParticleSystem>();
  particles->SetLoop(true);
  particles->SetPlayOnAwake(true);
  // The glow is created last, so it is moved from the end of the children to just after the mask,
  // which puts it behind the icon.
  glow->transform().SetSiblingIndex(1);
  root.AddComponent<engine::Animation>()->AddClip(kShowClip, kShowClipLength);
  root.AddComponent<AnimationRealTimePlay>();
  root.AddComponent<ParticleRealTimePlay>();
}

void NewEnemyTip::OnEnable() {
  onParamChange.Add(this, [this](ParamsPtr p) { OnParam(p); });
  if (auto* anim = GetComponent<engine::Animation>()) anim->Play(kShowClip);
  // Step 105 was entered before the tip opened, so its marker is told now.
  engine::World& w = world();
  if (w.Get<NoviceGuideMgr>().CurGuideStep() == GuideStepEnum::FirstLevel_WaitingEnemy)
    if (auto* driver = GetComponent<UIGuideDriver>()) driver->OnGuideStepEnter(GuideStepEnum::FirstLevel_WaitingEnemy);
  // Each opening gets the full display time and may close itself again.
  curTime = 0.0f;
  isHide = false;
}

void NewEnemyTip::OnDisable() {
  onParamChange.RemoveAll(this);
  pop_.Kill();
  // A tween killed halfway would leave the tip partly scaled, so full size is restored for the
  // next showing.
  transform().SetLocalScale({1.0f, 1.0f, 1.0f});
}

void NewEnemyTip::OnParam(const ParamsPtr& p) {
  if (!p || p->kind() != Params::ParamKind::Int) return;
  engine::World& w = world();
  const ConfigAssetsMgr* config = ConfigAssetsMgr::Find(w);
  const SceneControl* sc = SceneControl::Instance(w);
  // Everything needed for the lookup is checked before a widget is touched, so a failed lookup
  // leaves the card unchanged.
  if (!config || !config->_enemyConfig || !config->_levelConfig || !sc) return;
  const LevelInfo* level = config->_levelConfig->GetInfo(sc->CurLevel);
  if (!level) return;
  const EnemyInfo* enemy = config->_enemyConfig->GetInfo(level->modelDifficulty, p->GetInt());
  if (!enemy) return;
  if (iconImage) {
    auto sp = config->_enemyNewSpriteListConfig.GetSprite(enemy->iconName);
    // A missing sprite clears the picture, so the previous enemy's icon does not stay beside the
    // new name.
    iconImage->sprite = sp ? sp->name : std::string();
  }
  if (nameText) nameText->text = enemy->name;
  if (typeText) typeText->text = enemy->typeStr;
  if (describeText) describeText->text = enemy->describe;
  if (hpText) hpText->text = "HP: " + enemy->hpStr;
  if (speedText) speedText->text = "Speed: " + enemy->speedStr;
  if (weightText) weightText->text = "Weight: " + enemy->weightStr;
  if (otherText) {
    otherText->text = "Other: " + enemy->otherStr;
    engine::Transform* lineT = otherText->transform().parent();
    // The label's parent line is switched as a whole. If the label sits directly under the tip,
    // only the label is switched, since deactivating the parent would then hide the entire tip.
    engine::GameObject* line = lineT && lineT != &transform() ? lineT->gameObject() : otherText->gameObject();
    // The text "0" means there is nothing to show.
    line->SetActive(enemy->otherStr != "0");
  }
}

void NewEnemyTip::Update() {
  // Unscaled time keeps the countdown running while the time scale is 0. With hideTime at 2.0 the
  // tip closes on the first frame where the sum reaches 2 seconds.
  curTime += world().time().unscaledDeltaTime;
  if (!isHide && curTime >= hideTime) {
    // Set before closing, so the automatic close happens once per opening.
    isHide = true;
    HideClick();
  }
}

void NewEnemyTip::Show() {
  // Stops a shrink still under way, whose end callback would hide the tip that is now being shown.
  pop_.Kill();
  NewUITip::Show();
  world().Get<GameManager>().SetIsPause(true);
  pop_.PopIn(transform(), this);
}

void NewEnemyTip::Hide() {
  // A second call during the shrink is ignored, so the animation does not start over.
  if (!IsShown() || pop_.PoppingOut()) return;
  pop_.PopOut(transform(), this, [this] { NewUITip::Hide(); });
}

void NewEnemyTip::HideClick() {
  engine::World& w = world();
  // Calls the base version to skip the shrink, so the tip is gone before the battle runs again.
  NewUITip::Hide();
  if (SceneControl* sc = SceneControl::Instance(w)) sc->ChangeTimeScale();
  w.Get<GameManager>().SetIsPause(false);
}

// isHide is left alone, so this extends a running countdown but does not start a new one after the
// tip has closed itself.
void NewEnemyTip::StartCountDown() { curTime = 0.0f; }

void NewEnemyTip::VisitFields(engine::FieldVisitor& v) {
  NewUITip::VisitFields(v);
  v.Field("iconImage", iconImage);
  v.Field("nameText", nameText);
  v.Field("typeText", typeText);
  v.Field("describeText", describeText);
  v.Field("hpText", hpText);
  v.Field("speedText", speedText);
  v.Field("weightText", weightText);
  v.Field("otherText", otherText);
  v.Field("hideTime", hideTime);
}

}  // namespace game
