/*
 * Finds and shows one enemy's picture. InitData goes from the level to its difficulty, from
 * difficulty and id to the enemy row, and from the row's icon name to a sprite.
 */
#include "screens/level/UIEnemyShowItem.h"

#include "core/config/ConfigAssetsMgr.h"
#include "core/data/DataTables.h"
#include "core/ui/UILayout.h"
#include "engine/World.h"

namespace game {

UIEnemyShowItem* UIEnemyShowItem::Create(engine::GameObject& parent, const std::string& name) {
  engine::UIImage* icon = UILayout::Image(parent, name, {0, 0}, {80, 80}, "");
  icon->raycastTarget = false;
  auto* item = icon->gameObject()->AddComponent<UIEnemyShowItem>();
  item->iconImage = icon;
  engine::UIImage* mark = UILayout::Image(*icon->gameObject(), "New", {30, 30}, {30, 30}, "mark_new");
  mark->raycastTarget = false;
  item->newGo = mark->gameObject();
  return item;
}

void UIEnemyShowItem::InitData(int id, int level) {
  engine::World& w = world();
  ConfigAssetsMgr& config = ConfigAssetsMgr::Instance(w);
  // Looked up only while null, so later calls reuse the borrowed table.
  if (!enemyConfig) enemyConfig = config._enemyConfig.get();
  enemyId = id;
  const LevelInfo* row = w.Get<DataTables>().levelConfig().GetInfo(level);
  // Enemy rows are looked up by difficulty and id, which is why the level is needed; an unknown
  // level or a missing table gives no row.
  const EnemyInfo* enemy = enemyConfig && row ? enemyConfig->GetInfo(row->modelDifficulty, id) : nullptr;
  if (iconImage) {
    // A missing enemy row shows an empty icon rather than another enemy's picture.
    std::string name;
    if (enemy) {
      std::optional<Sprite> sprite = config._enemySpriteListConfig.GetSprite(enemy->iconName);
      // An icon name absent from the sprite list is used as it stands.
      name = sprite ? sprite->name : enemy->iconName;
    }
    iconImage->sprite = name;
  }
  if (newGo) newGo->SetActive(false);
}

void UIEnemyShowItem::VisitFields(engine::FieldVisitor& v) {
  v.Field("iconImage", iconImage);
  v.Field("newGo", newGo);
  v.Field("enemyId", enemyId);
}

}  // namespace game
