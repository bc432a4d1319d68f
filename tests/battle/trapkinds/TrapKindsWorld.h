#pragma once
// The trap test world with the kinds of battle/trapkinds and battle/special registered, and
// helpers that build a kind on a cell with its trigger volumes (chickens are put into triggers
// by hand, so a test says exactly who stands where) and give it animations.
#include <initializer_list>
#include <string>
#include <utility>

#include "battle/kinds/EnemyMotion.h"
#include "battle/trap/TrapTrigger.h"
#include "battle/trapkinds/TrapKindComponents.h"
#include "engine/Animation.h"
#include "engine/Animator.h"
#include "tests/battle/trap/TrapTestWorld.h"

namespace game::trapkindtest {

using traptest::kDt;

class TrapKindsWorld : public traptest::TrapWorld {
 public:
  TrapKindsWorld() { RegisterTrapKindComponents(); }

  /// Make a trap kind standing on cell (x, y) facing d, with the catalogue row of id (not yet
  /// placed: call TrapInitData).
  template <class T>
  T* Make(TrapEnum id, int x, int y, DirectionType d = DirectionType::Forward) {
    engine::GameObject* go = world.CreateObject("Kind");
    go->SetLayer(engine::Layers::TrapBox);
    T* t = go->template AddComponent<T>();
    t->m_Struct = {TrapType::Ground_1, d, 1, HurtType::Once};
    t->stateList = {EnemyVerticalState::Ground};
    go->transform().SetPosition({static_cast<float>(x), 1.05f, static_cast<float>(y)});
    t->SetDirection(d);
    const TrapInfo* row = traps->GetTempTrapInfo(static_cast<int>(id));
    EXPECT_NE(row, nullptr);
    if (row) t->InitTrapInfo(*row, false);
    t->curGroundUnit = Cell(x, y);
    traps->trapItemList.emplace_back(t);
    return t;
  }

  /// Add a trigger volume under a trap.
  TrapTrigger* Trigger(engine::Component* owner, const std::string& name = "Trigger") {
    engine::GameObject* go = world.CreateObject(name, &owner->transform());
    return go->AddComponent<TrapTrigger>();
  }
};

/// Add an animator with one clip of the given length to a trap's object.
inline engine::Animator* AddAnimator(engine::Component* owner, const std::string& clip, float length) {
  auto* a = owner->gameObject()->AddComponent<engine::Animator>();
  a->AddClip(clip, length);
  return a;
}

/// Add an animation with clips of the given lengths to a trap's object.
inline engine::Animation* AddAnimation(engine::Component* owner,
                                       std::initializer_list<std::pair<const char*, float>> clips) {
  auto* a = owner->gameObject()->AddComponent<engine::Animation>();
  for (const auto& [name, length] : clips) a->AddClip(name, length);
  return a;
}

}  // namespace game::trapkindtest

namespace game::movingtraptest {

using trapkindtest::AddAnimation;
using trapkindtest::AddAnimator;
using trapkindtest::TrapKindsWorld;
using traptest::kDt;

}  // namespace game::movingtraptest
