// The world calls only components with per-frame work, yet in the order and on the frames a walk
// over every component would: creation order, Start once before the first Update, components
// switched on during a walk called this frame when they come later in creation order.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/World.h"

using namespace engine;

namespace {

std::string g_log;

// Logs "<name>.U" / "<name>.L" per call; onUpdate runs inside Update.
class Walker : public Behaviour<Walker> {
 public:
  std::string name;
  std::function<void()> onUpdate;

 protected:
  void Update() override {
    g_log += name + ".U ";
    if (onUpdate) onUpdate();
  }
  void LateUpdate() override { g_log += name + ".L "; }
};

// Start only: no per-frame work of its own.
class Starter : public Behaviour<Starter> {
 public:
  int starts = 0;

 protected:
  void Start() override { ++starts; }
};

// LateUpdate only.
class Late : public Behaviour<Late> {
 public:
  std::string name;

 protected:
  void LateUpdate() override { g_log += name + ".L "; }
};

// Destroys its own object in its first Update.
class SelfDestroyer : public Behaviour<SelfDestroyer> {
 protected:
  void Update() override {
    g_log += "self.U ";
    world().DestroyImmediate(gameObject());
  }
};

Walker* AddWalker(GameObject* go, std::string name) {
  auto* w = go->AddComponent<Walker>();
  w->name = std::move(name);
  return w;
}

std::string Frame(World& w) {
  g_log.clear();
  w.Step(1.0 / 40);
  return g_log;
}

}  // namespace

TEST(WorldFrame, SwitchingOnDuringTheWalkFollowsCreationOrder) {
  World w;
  GameObject* first = w.CreateObject("first");
  GameObject* mid = w.CreateObject("mid");
  GameObject* last = w.CreateObject("last");
  AddWalker(first, "first");
  Walker* m = AddWalker(mid, "mid");
  AddWalker(last, "last");
  first->SetActive(false);
  last->SetActive(false);
  Frame(w);
  // mid switches on an earlier and a later object: the later one is called this frame, the
  // earlier one from the next frame on; both join the LateUpdate walk in creation order.
  bool done = false;
  m->onUpdate = [&] {
    if (done) return;
    done = true;
    first->SetActive(true);
    last->SetActive(true);
  };
  EXPECT_EQ(Frame(w), "mid.U last.U mid.L last.L ");
  EXPECT_EQ(Frame(w), "first.U mid.U last.U first.L mid.L last.L ");
}

TEST(WorldFrame, ComponentsLeavingAndComingBackKeepTheirPlace) {
  World w;
  GameObject* a = w.CreateObject("a");
  GameObject* b = w.CreateObject("b");
  Walker* wa = AddWalker(a, "a");
  AddWalker(b, "b");
  auto* late = w.CreateObject("late")->AddComponent<Late>();
  late->name = "late";
  auto* starter = b->AddComponent<Starter>();
  EXPECT_EQ(Frame(w), "a.U b.U a.L b.L late.L ");
  // Off for a few frames (disabled, then its object inactive), then back: same place, and the
  // components with nothing to do per frame still never run a second Start.
  wa->SetEnabled(false);
  EXPECT_EQ(Frame(w), "b.U b.L late.L ");
  a->SetActive(false);
  wa->SetEnabled(true);
  EXPECT_EQ(Frame(w), "b.U b.L late.L ");
  b->SetActive(false);
  b->SetActive(true);
  a->SetActive(true);
  EXPECT_EQ(Frame(w), "a.U b.U a.L b.L late.L ");
  EXPECT_EQ(starter->starts, 1);
  // A component that started late is called in creation order all the same.
  GameObject* early = w.CreateObject("early");
  early->SetActive(false);
  AddWalker(early, "early");
  AddWalker(w.CreateObject("later"), "later");
  EXPECT_EQ(Frame(w), "a.U b.U later.U a.L b.L late.L later.L ");
  early->SetActive(true);
  EXPECT_EQ(Frame(w), "a.U b.U early.U later.U a.L b.L late.L early.L later.L ");
}

TEST(WorldFrame, DestroyedWhileListedIsNeverCalledAgain) {
  World w;
  GameObject* a = w.CreateObject("a");
  GameObject* b = w.CreateObject("b");
  GameObject* c = w.CreateObject("c");
  Walker* wa = AddWalker(a, "a");
  AddWalker(b, "b");
  Walker* wc = AddWalker(c, "c");
  Frame(w);
  // b goes while listed ahead of the walk; c is switched off and its walker destroyed before
  // the walk reaches it; an object destroys itself inside its own Update.
  bool done = false;
  wa->onUpdate = [&] {
    if (done) return;
    done = true;
    w.DestroyImmediate(b);
    c->SetActive(false);
    w.DestroyImmediate(wc);
  };
  w.CreateObject("self")->AddComponent<SelfDestroyer>();
  EXPECT_EQ(Frame(w), "a.U self.U a.L ");
  c->SetActive(true);
  EXPECT_EQ(Frame(w), "a.U a.L ");
  EXPECT_EQ(w.Find("self"), nullptr);
}

TEST(WorldFrame, SubsystemsAreOnePerTypeAndWorld) {
  struct Counter {
    int n = 0;
  };
  struct Other {
    explicit Other(World& w) : world(&w) {}
    World* world;
  };
  World a;
  EXPECT_EQ(a.TryGet<Counter>(), nullptr);
  a.Get<Counter>().n = 3;
  EXPECT_EQ(&a.Get<Other>().world->Get<Counter>(), a.TryGet<Counter>());
  {
    World b;
    EXPECT_EQ(b.TryGet<Counter>(), nullptr);
    b.Get<Counter>().n = 5;
    EXPECT_EQ(b.Get<Counter>().n, 5);
  }
  EXPECT_EQ(a.Get<Counter>().n, 3);
  auto replacement = std::make_unique<Counter>();
  replacement->n = 7;
  Counter* raw = replacement.get();
  EXPECT_EQ(&a.Set(std::move(replacement)), raw);
  EXPECT_EQ(a.TryGet<Counter>(), raw);
  EXPECT_EQ(a.Get<Counter>().n, 7);
}
