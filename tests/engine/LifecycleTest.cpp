/*
 * Drives a World frame by frame with Step and checks which lifecycle callbacks run, in what order
 * and how often. Probe components report their callbacks to a Journal through a pointer that
 * AddProbe sets, and a test compares the joined text with the expected sequence. Other cases cover
 * deferred and immediate destruction, scene switches, a held async load and which World counts as
 * current. A test's Journal is declared before its World because locals are destroyed in reverse
 * order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/SceneManager.h"
#include "engine/World.h"

using namespace engine;

namespace {

// Records every lifecycle call as "name:Call".
struct Journal {
  std::vector<std::string> lines;
  void Add(const std::string& s) { lines.push_back(s); }
  // The separator depends on whether anything has been written yet, so there is no leading space
  // and an empty journal gives "".
  std::string Joined() const {
    std::string out;
    for (auto& l : lines) out += (out.empty() ? "" : " ") + l;
    return out;
  }
};

class Probe : public Behaviour<Probe> {
 public:
  // While this is null, Log drops the call, so a probe attached with a bare AddComponent stays
  // silent.
  Journal* j = nullptr;
  std::string tag;
  std::function<void(Probe&)> onUpdate;
  std::function<void(Probe&)> onAwake;
  int updates = 0;

 protected:
  void Awake() override { Log("Awake"); if (onAwake) onAwake(*this); }
  void OnEnable() override { Log("OnEnable"); }
  void Start() override { Log("Start"); }
  // Not journaled, so the expected strings stay independent of the number of frames; tests read
  // the counter instead. It is raised before the hook, so a hook that destroys its own object is
  // still counted.
  void Update() override { ++updates; if (onUpdate) onUpdate(*this); }
  void OnDisable() override { Log("OnDisable"); }
  void OnDestroy() override { Log("OnDestroy"); }

 private:
  void Log(const char* what) { if (j) j->Add(tag + ":" + what); }
};

// The journal and tag are set only after AddComponent returns. On an object that is already
// active, Awake and OnEnable have run by then and go unrecorded, so such a probe's first entry is
// Start.
Probe* AddProbe(GameObject* go, Journal& j, std::string tag) {
  auto* p = go->AddComponent<Probe>();
  p->j = &j;
  p->tag = std::move(tag);
  return p;
}

}  // namespace

TEST(Lifecycle, AwakeAndEnableRunWhenFirstActiveThenStartBeforeFirstUpdate) {
  Journal j;  // outlives the world, whose teardown still reports
  World w;
  GameObject* go = w.CreateObject("A");
  // Fields are set after AddComponent here, so Awake of this probe is not journaled; use an
  // inactive object to observe the full order.
  go->SetActive(false);
  Probe* p = AddProbe(go, j, "a");
  EXPECT_EQ(j.Joined(), "");  // inactive: nothing until first shown
  go->SetActive(true);
  EXPECT_EQ(j.Joined(), "a:Awake a:OnEnable");
  EXPECT_EQ(p->updates, 0);
  // 1/32 is exact in binary floating point, so repeated steps add no rounding error.
  w.Step(1.0 / 32);
  EXPECT_EQ(j.Joined(), "a:Awake a:OnEnable a:Start");
  EXPECT_EQ(p->updates, 1);
  go->SetActive(false);
  go->SetActive(true);
  w.Step(1.0 / 32);
  EXPECT_EQ(j.Joined(), "a:Awake a:OnEnable a:Start a:OnDisable a:OnEnable");  // Awake/Start once
  EXPECT_EQ(p->updates, 2);
}

TEST(Lifecycle, SceneBuildRunsEveryAwakeBeforeAnyStart) {
  Journal j;  // outlives the world, whose teardown still reports
  World w;
  w.scenes().Register("S", [&](World& world) {
    for (const char* n : {"x", "y"}) {
      GameObject* go = world.CreateObject(n);
      AddProbe(go, j, n);
    }
  });
  w.scenes().LoadScene("S");
  // Awake waited for the builder, so the fields set after AddComponent are seen.
  EXPECT_EQ(j.Joined(), "x:Awake x:OnEnable y:Awake y:OnEnable");
  // Awake and OnEnable ran as a pair for each component, x:OnEnable before y:Awake. Only Start can
  // count on the Awake of every other object in the scene.
  w.Step(1.0 / 32);
  EXPECT_EQ(j.Joined(), "x:Awake x:OnEnable y:Awake y:OnEnable x:Start y:Start");
}

TEST(Lifecycle, AnObjectDestroyedWhileTheSceneIsBuiltNeverWakes) {
  Journal j;
  World w;
  w.scenes().Register("S", [&](World& world) {
    GameObject* gone = world.CreateObject("gone");
    AddProbe(gone, j, "gone");
    AddProbe(world.CreateObject("kept"), j, "kept");
    world.DestroyImmediate(gone);  // a builder drops a scaffold object it made
  });
  w.scenes().LoadScene("S");
  // The dropped object leaves no OnDisable or OnDestroy either, since it never woke.
  EXPECT_EQ(j.Joined(), "kept:Awake kept:OnEnable");
}

TEST(Lifecycle, ChildOfInactiveParentWaitsAndDisablesChildrenFirst) {
  Journal j;  // outlives the world, whose teardown still reports
  World w;
  GameObject* parent = w.CreateObject("P");
  parent->SetActive(false);
  GameObject* child = w.CreateObject("C", &parent->transform());
  AddProbe(parent, j, "p");
  AddProbe(child, j, "c");
  // The child's own flag stays true; only the state combined with its parents is false. That is
  // why showing the parent is enough to wake the child.
  EXPECT_FALSE(child->activeInHierarchy());
  EXPECT_TRUE(child->activeSelf());
  parent->SetActive(true);
  EXPECT_EQ(j.Joined(), "p:Awake p:OnEnable c:Awake c:OnEnable");
  j.lines.clear();
  parent->SetActive(false);
  EXPECT_EQ(j.Joined(), "c:OnDisable p:OnDisable");
}

TEST(Lifecycle, DisabledComponentGetsAwakeButNoEnableOrUpdate) {
  Journal j;  // outlives the world, whose teardown still reports
  World w;
  GameObject* go = w.CreateObject("A");
  go->SetActive(false);
  Probe* p = AddProbe(go, j, "a");
  // Must come before SetActive(true), otherwise OnEnable would already have run.
  p->SetEnabled(false);
  go->SetActive(true);
  w.Step(1.0 / 32);
  EXPECT_EQ(j.Joined(), "a:Awake");
  EXPECT_EQ(p->updates, 0);
  // Enabling brings the OnEnable and Start that were held back, without a second Awake.
  p->SetEnabled(true);
  w.Step(1.0 / 32);
  EXPECT_EQ(j.Joined(), "a:Awake a:OnEnable a:Start");
  EXPECT_EQ(p->updates, 1);
}

TEST(Lifecycle, DestroyTakesEffectAtEndOfFrameAndHandlesReadEmpty) {
  Journal j;  // outlives the world, whose teardown still reports
  World w;
  GameObject* go = w.CreateObject("A");
  GameObject* child = w.CreateObject("B", &go->transform());
  Probe* p = AddProbe(go, j, "a");
  Ref<GameObject> ref(go);
  Ref<GameObject> childRef(child);
  Ref<Probe> pref(p);
  bool sawAliveAfterDestroy = false;
  // The lambda is stored inside the Probe it destroys and still uses its captures after Destroy,
  // so freeing the object at once would end the closure while it runs.
  p->onUpdate = [&](Probe& self) {
    self.world().Destroy(self.gameObject());
    sawAliveAfterDestroy = static_cast<bool>(ref);  // the current call finishes first
  };
  w.Step(1.0 / 32);
  EXPECT_TRUE(sawAliveAfterDestroy);
  EXPECT_FALSE(ref);
  // Only the parent was passed to Destroy; its child goes with it. From here on the raw pointers
  // dangle and only the Refs may be read.
  EXPECT_FALSE(childRef);
  EXPECT_FALSE(pref);
  EXPECT_EQ(pref.Get(), nullptr);
  EXPECT_EQ(w.Find("A"), nullptr);
}

TEST(Lifecycle, DestroyImmediateActsAtOnceAndSkipsLaterUpdates) {
  Journal j;  // outlives the world, whose teardown still reports
  World w;
  GameObject* a = w.CreateObject("A");
  GameObject* b = w.CreateObject("B");
  Probe* pa = AddProbe(a, j, "a");
  Probe* pb = AddProbe(b, j, "b");
  (void)pb;
  // A was created first, so its Update runs before B has had its turn in this frame.
  pa->onUpdate = [&](Probe&) { w.DestroyImmediate(b); };
  w.Step(1.0 / 32);
  EXPECT_EQ(w.Find("B"), nullptr);
  // b:Start is absent although a:Start is there: Start is not one pass over all components ahead
  // of the updates, so B was gone before its own Start came due.
  EXPECT_EQ(j.Joined(), "a:Start b:OnDisable b:OnDestroy");
}

TEST(Lifecycle, ComponentsCreatedDuringUpdateFirstUpdateNextFrame) {
  Journal j;  // outlives the world, whose teardown still reports
  World w;
  GameObject* a = w.CreateObject("A");
  Probe* pa = AddProbe(a, j, "a");
  Probe* made = nullptr;
  pa->onUpdate = [&](Probe& self) {
    // The guard limits this to one new probe; without it each later frame would add another.
    if (!made) made = self.gameObject()->AddComponent<Probe>();
  };
  w.Step(1.0 / 32);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->updates, 0);
  w.Step(1.0 / 32);
  EXPECT_EQ(made->updates, 1);
}

TEST(Lifecycle, UpdateOrderIsCreationOrder) {
  World w;
  std::string order;
  for (const char* n : {"one", "two", "three"}) {
    auto* p = w.CreateObject(n)->AddComponent<Probe>();
    // n is captured by value because the loop variable changes; the string literal it points to
    // lives for the whole program.
    p->onUpdate = [&order, n](Probe&) { order += std::string(n) + " "; };
  }
  w.Step(1.0 / 32);
  w.Step(1.0 / 32);
  EXPECT_EQ(order, "one two three one two three ");
}

TEST(Lifecycle, SceneSwitchKeepsSurvivorsOnly) {
  World w;
  w.scenes().Register("A", [](World& world) { world.CreateObject("fromA"); });
  w.scenes().Register("B", [](World& world) { world.CreateObject("fromB"); });
  w.scenes().LoadScene("A");
  GameObject* keeper = w.CreateObject("keeper");
  // Has to precede the next LoadScene, which removes the objects that are not marked, as it does
  // with "fromA".
  w.DontDestroyOnLoad(keeper);
  w.scenes().LoadScene("B");
  EXPECT_EQ(w.Find("fromA"), nullptr);
  EXPECT_NE(w.Find("fromB"), nullptr);
  EXPECT_NE(w.Find("keeper"), nullptr);
  EXPECT_EQ(w.scenes().activeScene(), "B");
}

TEST(Lifecycle, AsyncLoadWithHeldActivationWaitsAtReadyAndActivatesOnce) {
  World w;
  int built = 0;
  w.scenes().Register("Loading", [](World& world) { world.CreateObject("loading"); });
  w.scenes().Register("Game", [&](World& world) { ++built; world.CreateObject("game"); });
  w.scenes().LoadScene("Loading");
  auto op = w.scenes().LoadSceneAsync("Game");
  // Set before the first Step, so the load has no frame in which it could activate by itself.
  op->allowSceneActivation = false;
  for (int i = 0; i < 5; ++i) w.Step(1.0 / 32);
  EXPECT_FLOAT_EQ(op->Progress(), 0.9f);
  EXPECT_FALSE(op->IsDone());
  EXPECT_EQ(built, 0);
  op->allowSceneActivation = true;
  // One frame after the release is enough to run the builder, replace the old scene and report
  // done.
  w.Step(1.0 / 32);
  EXPECT_TRUE(op->IsDone());
  EXPECT_EQ(built, 1);
  EXPECT_NE(w.Find("game"), nullptr);
  EXPECT_EQ(w.Find("loading"), nullptr);
  for (int i = 0; i < 3; ++i) w.Step(1.0 / 32);
  EXPECT_EQ(built, 1);
  // One switch for "Loading" and one for "Game"; the frames spent waiting add none.
  EXPECT_EQ(w.scenes().switchCount(), 2);
}

TEST(Lifecycle, ReparentUnderInactiveParentDeactivates) {
  Journal j;  // outlives the world, whose teardown still reports
  World w;
  GameObject* hidden = w.CreateObject("H");
  hidden->SetActive(false);
  GameObject* go = w.CreateObject("A");
  AddProbe(go, j, "a");
  j.lines.clear();
  go->transform().SetParent(&hidden->transform());
  EXPECT_FALSE(go->activeInHierarchy());
  // No SetActive was called on this object; the new parent's state alone disables it. Moving it
  // back to the root enables it again without a second Awake.
  EXPECT_EQ(j.Joined(), "a:OnDisable");
  go->transform().SetParent(nullptr);
  EXPECT_TRUE(go->activeInHierarchy());
  EXPECT_EQ(j.Joined(), "a:OnDisable a:OnEnable");
}

TEST(Lifecycle, FreshWorldIsAFreshStart) {
  struct Counter { int n = 0; };
  {
    World w;
    w.Get<Counter>().n = 5;
    EXPECT_EQ(&World::Current(), &w);
  }
  // Created after the first world ended, so a counter that outlived its world would show up here
  // as 5 instead of 0.
  World w2;
  EXPECT_EQ(w2.Get<Counter>().n, 0);
}

TEST(Lifecycle, WorldsMayEndInAnyOrder) {
  auto a = std::make_unique<World>();
  auto b = std::make_unique<World>();
  EXPECT_EQ(&World::Current(), b.get());
  // Ending an older world leaves the newest one current. Ending the current one, as with c below,
  // falls back to a world that is still alive.
  a.reset();
  EXPECT_EQ(&World::Current(), b.get());
  auto c = std::make_unique<World>();
  c.reset();
  EXPECT_EQ(&World::Current(), b.get());
  b.reset();
  EXPECT_EQ(World::CurrentOrNull(), nullptr);
}
