/*
 * Checks the parameter carriers that Factory::Create makes: the argument's type picks the kind,
 * and a carrier answers the getter of that kind while the others throw NotImplementedError. One
 * test walks the whole grid of carriers and getters through Read; the rest look at the values
 * handed back, the error text and the typed access to a carried record.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/services/Factory.h"
#include "core/services/OpenBoxInfo.h"
#include "core/services/Params.h"

using game::ParamsPtr;
using game::Params::Factory;
using game::Params::NotImplementedError;
using game::Params::ParamKind;

namespace {

// Calls the getter of one kind and drops the value.
void Read(const game::Params::Params& p, ParamKind k) {
  // GetDel only fetches the callable here and does not run it, so the grid test has no side
  // effects.
  switch (k) {
    case ParamKind::Int: (void)p.GetInt(); break;
    case ParamKind::Bool: (void)p.GetBool(); break;
    case ParamKind::String: (void)p.GetString(); break;
    case ParamKind::Vector3: (void)p.GetVector3(); break;
    case ParamKind::Object: (void)p.Getobject(); break;
    case ParamKind::Del: (void)p.GetDel(); break;
    case ParamKind::Sprite: (void)p.GetSprite(); break;
  }
}

// FirstLevel has a value that differs from its position, so a conversion by position would give 1
// and not 106.
enum class Step { Empty = 0, FirstLevel = 106 };

}  // namespace

TEST(ParamsTest, EachCarrierAnswersOnlyTheGetterOfItsKind) {
  // Entry i here is the kind expected of carrier i below, so both lists must keep the same order
  // and length.
  const std::vector<ParamKind> kinds = {ParamKind::Int,    ParamKind::Bool,   ParamKind::String,
                                        ParamKind::Vector3, ParamKind::Object, ParamKind::Del,
                                        ParamKind::Sprite};
  const std::vector<ParamsPtr> carriers = {
      Factory::Create(7),
      Factory::Create(true),
      Factory::Create("success"),
      Factory::Create(engine::Vector3{1, 2, 3}),
      Factory::Create(game::OpenBoxInfo(3, 12, false, true, false)),
      Factory::Create([] {}),
      Factory::Create(game::Sprite{"icon_gold"}),
  };
  for (size_t i = 0; i < carriers.size(); ++i) {
    SCOPED_TRACE(game::Params::Params::KindName(kinds[i]));
    EXPECT_EQ(carriers[i]->kind(), kinds[i]);
    for (ParamKind k : kinds) {
      // With seven kinds and seven carriers this makes 49 reads, of which the 7 on the diagonal
      // succeed and 42 throw.
      if (k == kinds[i]) EXPECT_NO_THROW(Read(*carriers[i], k));
      else EXPECT_THROW(Read(*carriers[i], k), NotImplementedError);
    }
  }
}

TEST(ParamsTest, TheMatchingGetterGivesTheValueBack) {
  EXPECT_EQ(Factory::Create(7)->GetInt(), 7);
  EXPECT_EQ(Factory::Create(std::string("success"))->GetString(), "success");
  EXPECT_EQ(Factory::Create("defeated")->GetString(), "defeated");
  // A text that looks like a number is still carried as a string; nothing parses it.
  EXPECT_EQ(Factory::Create("3.3")->kind(), ParamKind::String);
  EXPECT_FALSE(Factory::Create(false)->GetBool());
  EXPECT_EQ(Factory::Create(engine::Vector3{1, 2, 3})->GetVector3(), (engine::Vector3{1, 2, 3}));
  EXPECT_EQ(Factory::Create(game::Sprite{"icon"})->GetSprite().name, "icon");
  EXPECT_EQ(Factory::Create(Step::FirstLevel)->GetInt(), 106);  // step ids travel as ints

  int calls = 0;
  // The temporary carrier lives until the end of the full expression, so it still exists while the
  // fetched callable runs.
  Factory::Create([&calls] { ++calls; })->GetDel()();
  EXPECT_EQ(calls, 1);
}

TEST(ParamsTest, AWrongKindReadSaysWhatWasAskedAndWhatIsCarried) {
  try {
    (void)Factory::Create(7)->GetString();
    // Reached only when the getter did not throw; without it the test would pass silently in that
    // case.
    FAIL() << "no error";
  } catch (const NotImplementedError& e) {
    EXPECT_STREQ(e.what(), "Params.GetString is not implemented for a parameter of kind int");
  }
}

TEST(ParamsTest, AnObjectCarrierHoldsTheRecordAsGiven) {
  ParamsPtr p = Factory::Create(game::OpenBoxInfo(3, 12, true, false, true, 2.0f,
                                                  game::CurrencyChannel::Vedio));
  // p stays in scope while box is read, so the carrier behind the pointer is alive for all the
  // checks below.
  const auto* box = p->GetObjectAs<game::OpenBoxInfo>();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->boxId, 3);
  EXPECT_EQ(box->levelId, 12);
  EXPECT_TRUE(box->isReplace);
  EXPECT_FALSE(box->isLevelResult);
  EXPECT_TRUE(box->isShop);
  EXPECT_FLOAT_EQ(box->multiper, 2.0f);
  EXPECT_EQ(box->channel, game::CurrencyChannel::Vedio);
  // A type mismatch inside an object carrier gives null, unlike a wrong getter, which throws.
  EXPECT_EQ(p->GetObjectAs<int>(), nullptr);  // an object of another type

  // Leaving out the last two arguments gives a multiplier of 1 and the Normal channel.
  game::OpenBoxInfo plain(1, 2, false, true, false);
  EXPECT_TRUE(plain.isLevelResult);
  EXPECT_FLOAT_EQ(plain.multiper, 1.0f);
  EXPECT_EQ(plain.channel, game::CurrencyChannel::Normal);
}
