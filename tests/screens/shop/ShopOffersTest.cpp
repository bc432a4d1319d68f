// Packet sizes of the gold dialog and the shop's gold packs, before any level is passed.
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/SettingsStore.h"
#include "engine/World.h"
#include "screens/shop/GoldNumDlg.h"
#include "screens/shop/UIShopGold.h"

TEST(ShopOffers, PacketsWithoutALevelTable) {
  engine::World world;
  world.SetSettings(engine::MakeMemorySettingsStore());
  engine::GameObject* go = world.CreateObject("Offers");
  auto* gold = go->AddComponent<game::UIShopGold>();
  auto* dlg = go->AddComponent<game::GoldNumDlg>();
  // Factor 1: a = base; the pack pays factor x price x the power of two at most a.
  struct Case { int price, base, expected; };
  const Case cases[] = {{100, 15, 960}, {50, 1, 100}, {130, 4, 728}, {74, 3, 148}};
  for (const Case& c : cases) {
    gold->payNum = c.price;
    EXPECT_EQ(gold->GetGoldNum(c.base), c.expected) << c.price << " " << c.base;
  }
  EXPECT_EQ(dlg->GetGoldNum(200), 200);
  EXPECT_EQ(dlg->GetGoldNum(37), 100);  // at least 100
  EXPECT_EQ(dlg->GetGoldNum(237), 230);  // a multiple of 10
}
