#pragma once
// The hand-made battle world with what the house, skill, map-change, debuff and lighting tests
// add: the shipped sound table read from the resources, the map-change pieces and effects,
// endless debuffs and the overlay's debuff card.
#include <filesystem>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "battle/map/MapBuilder.h"
#include "battle_ui/UIDebuffHint.h"
#include "core/config/DeBuffConfig.h"
#include "core/effects/UIDynamicEffectMgr.h"
#include "core/sound/SoundClipTable.h"
#include "core/sound/SoundSceneBuilder.h"
#include "core/sound/SoundSys.h"
#include "engine/AudioSystem.h"
#include "engine/SettingsStore.h"
#include "engine/UIRect.h"
#include "engine/UIText.h"
#include "tests/support/BattleWorld.h"

namespace game::test {

class WorldKit : public BattleWorld {
 public:
  WorldKit() {
    world.paths().resources =
        (std::filesystem::path(GAME_SOURCE_DIR) / "content").string();
    SoundSceneBuilder::Build(world, SoundClipTable::LoadFromResources(world));
  }

  /// Give the map controller the change pieces of chapter 1 and the two change effects.
  void AddChangePieces() {
    mc->groundPrefabList = MapBuilder::DefaultGroundPrefabs(world, {1});
    mc->groundUnitHideEffect = world.CreateTemplate("HideEffect");
    mc->groundUnitShowEffect = world.CreateTemplate("ShowEffect");
  }

  /// Use a debuff table of rows (id, kind, value) and roll exactly the given ids for the
  /// endless rank.
  void RollDebuffs(const std::vector<std::tuple<int, DeBuffEnum, int>>& rows, const std::vector<int>& rolled) {
    auto table = std::make_shared<DeBuffConfig>();
    for (auto [id, kind, value] : rows) {
      DeBuffInfo r;
      r.index = id;
      r.buffEnum = kind;
      r.value = value;
      r.name = "debuff " + std::to_string(id);
      table->_list.push_back(r);
    }
    table->initDict();
    world.Get<DataTables>().SetDeBuffConfig(table);
    std::string ids;
    for (int id : rolled) ids += (ids.empty() ? "" : ",") + std::to_string(id);
    world.settings().SetString(LevelDataMgr::Key_Wickmere_EndlessLevelData, "1,1/" + ids);
    world.Set(std::make_unique<LevelDataMgr>(world));  // reads the rolled ids back
  }

  /// Put the overlay in the scene with a debuff card template; return it.
  UIDynamicEffectMgr* AddOverlay() {
    engine::GameObject* go = world.CreateObject("Overlay");
    go->AddComponent<engine::UIRect>();
    auto* fx = go->AddComponent<UIDynamicEffectMgr>();
    engine::GameObject* card = world.CreateTemplate("DebuffCard");
    card->AddComponent<engine::UIRect>();
    auto* hint = card->AddComponent<UIDebuffHint>();
    hint->destribeText = card->AddComponent<engine::UIText>();
    fx->debuffHintGo = card;
    return fx;
  }

  /// Return the debuff ids of the cards the overlay shows, in the order they were made.
  std::vector<int> DebuffCards() {
    std::vector<int> out;
    if (engine::GameObject* overlay = world.Find("Overlay"))
      for (engine::Transform* t : overlay->transform().children())
        if (auto* h = t->gameObject()->GetComponent<UIDebuffHint>(); h && !t->gameObject()->isDestroying())
          out.push_back(h->m_DebuffId);
    return out;
  }
};

}  // namespace game::test
