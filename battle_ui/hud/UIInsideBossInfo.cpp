/*
 * Drives the boss bar from three events of the enemy spawner: appearance shows or hides it, hit
 * points set text and fill, and rage shows the mark. OnEnable hides bar and mark before
 * subscribing, and OnDisable unsubscribes from the same remembered spawner.
 */
#include "battle_ui/hud/UIInsideBossInfo.h"

#include <algorithm>
#include <string>

#include "battle/enemy/EnemySpawner.h"
#include "battle/map/MapControl.h"
#include "core/config/ConfigAssetsMgr.h"
#include "core/config/EnemyConfig.h"
#include "core/services/Common.h"
#include "core/ui/UILayout.h"
#include "engine/GameObject.h"
#include "engine/World.h"

namespace game {

namespace {

// Truncate a hit-point value for the text; values beyond int stay at its limits.
int ToInt(float v) {
  // Written as a negated comparison so that NaN gives 0 as well as zero and negative values.
  if (!(v > 0.0f)) return 0;
  // 2147483520 is the largest float below 2^31. From there on the int limit is returned, because
  // converting a float of 2^31 or more to int is undefined.
  return v >= 2147483520.0f ? 2147483647 : static_cast<int>(v);
}

}  // namespace

UIInsideBossInfo* UIInsideBossInfo::Build(engine::GameObject& parent, engine::Vector2 pos) {
  engine::GameObject* go = UILayout::Element(parent, "Boss", pos, {700, 100});
  auto* boss = go->AddComponent<UIInsideBossInfo>();
  // The bar is a child of the object holding the behaviour, so the behaviour can stay enabled and
  // hear the appearance event while the bar is hidden.
  engine::GameObject* bar = UILayout::Image(*go, "Bar", {0, 0}, {700, 100}, "hud_boss_bg")->gameObject();
  boss->bossGo = bar;
  boss->iconImage = UILayout::Image(*bar, "Icon", {-300, 0}, {90, 90}, "");
  engine::UIImage* fill = UILayout::Image(*bar, "Fill", {50, 0}, {560, 40}, "hud_boss_fill");
  // The fill amount set later applies to a filled image.
  fill->type = engine::UIImage::Type::Filled;
  boss->bossFillImage = fill;
  boss->bossHpText = UILayout::Label(*bar, "Text", {50, 0}, {560, 40}, "");
  boss->crazyGo = UILayout::Image(*bar, "Crazy", {300, 0}, {80, 80}, "hud_boss_crazy")->gameObject();
  boss->crazyGo->SetActive(false);
  bar->SetActive(false);
  return boss;
}

void UIInsideBossInfo::OnEnable() {
  if (engine::GameObject* g = bossGo.Get()) g->SetActive(false);
  if (engine::GameObject* g = crazyGo.Get()) g->SetActive(false);
  MapControl* mc = MapControl::Instance(world());
  spawner_ = mc ? mc->m_EnemySpawner : engine::Ref<EnemySpawner>();
  if (EnemySpawner* s = spawner_.Get()) {
    s->OnBossAppenceClick.Add(this, [this](int enemy, int difficulty, bool on) { BossAappence(enemy, difficulty, on); });
    s->OnBossInfoRefreshClick.Add(this, [this](float cur, float total) { UpdateBossInfo(cur, total); });
    s->OnBossCrazyClick.Add(this, [this] { BossCrazy(); });
  }
}

void UIInsideBossInfo::OnDisable() {
  if (EnemySpawner* s = spawner_.Get()) {
    s->OnBossAppenceClick.RemoveAll(this);
    s->OnBossInfoRefreshClick.RemoveAll(this);
    s->OnBossCrazyClick.RemoveAll(this);
  }
  spawner_ = nullptr;
}

void UIInsideBossInfo::BossAappence(int enemyId, int difficultyId, bool isActive) {
  if (engine::GameObject* g = bossGo.Get()) g->SetActive(isActive);
  const ConfigAssetsMgr* config = ConfigAssetsMgr::Find(world());
  // The table is asked with difficulty first and enemy second, the reverse of this method's
  // parameters; both are ints, so a swap would compile unnoticed.
  const EnemyInfo* row = config && config->_enemyConfig ? config->_enemyConfig->GetInfo(difficultyId, enemyId) : nullptr;
  if (iconImage && row) iconImage->sprite = row->iconName;
  // The bar starts full without waiting for the first hit-point event; the text is written only by
  // UpdateBossInfo.
  if (bossFillImage) bossFillImage->SetFillAmount(1.0f);
}

// With 250 of 1000 the text reads both numbers through ConvertIntToString and the fill is 0.25. An
// overkill of -40 counts as 0 in text and fill alike. The text drops fractions, so 0.6 left reads
// as 0 while the fill is still above zero.
void UIInsideBossInfo::UpdateBossInfo(float curHp, float totalHp) {
  const float h = std::max(0.0f, curHp);
  if (bossHpText)
    bossHpText->text = Common::ConvertIntToString(ToInt(h)) + "/" +
                       Common::ConvertIntToString(ToInt(totalHp));
  // A boss without hit points shows an empty bar rather than a division by zero.
  if (bossFillImage) bossFillImage->SetFillAmount(totalHp > 0.0f ? h / totalHp : 0.0f);
}

void UIInsideBossInfo::BossCrazy() {
  if (engine::GameObject* g = crazyGo.Get()) g->SetActive(true);
}

void UIInsideBossInfo::VisitFields(engine::FieldVisitor& v) {
  v.Field("bossGo", bossGo);
  v.Field("bossFillImage", bossFillImage);
  v.Field("iconImage", iconImage);
  v.Field("bossHpText", bossHpText);
  v.Field("crazyGo", crazyGo);
}

}  // namespace game
