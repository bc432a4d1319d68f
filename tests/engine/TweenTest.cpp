/*
 * Checks the tween library by running a world in fixed steps and comparing transforms, fields and
 * callback counts at chosen frames. The Tweening fixture owns the world and two objects; tests
 * make tweens through the Tweens factories, call Frames to advance time, and read the results or
 * ask the world's TweenManager how many tweens are left. Single tweens come first, then sequences,
 * loops, kills, destroyed targets, pass order, rotations, paths, punches and jumps. Expected
 * values depend on the step length: 32 frames make one second of unscaled time, and a tween's
 * start value is read when it begins, not when it is made.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/PathTween.h"
#include "engine/Sequence.h"
#include "engine/TweenManager.h"
#include "engine/Tweens.h"
#include "engine/World.h"

using namespace engine;

namespace {

// A power of two, so sums of steps are exact in binary and a one-second tween ends on frame 32
// with no rounding drift. The exact comparisons of Elapsed with kDt depend on this.
constexpr double kDt = 1.0 / 32;

// Stand-ins for UI classes the tween library does not know.
struct Gauge : Behaviour<Gauge> {
  float fill = 0.0f;
  Vector2 anchored{};
};

// Makes a tween from Update, to see which pass first steps it.
struct Spawner : Behaviour<Spawner> {
  TweenHandle made;
  void Update() override {
    // The handle stays set after the tween ends, so just one tween is made per Spawner.
    if (!made) made = Tweens::DoLocalMoveZ(transform(), 10.0f, 1.0f);
  }
};

class Tweening : public ::testing::Test {
 protected:
  // Declared before go and other because their initializers call CreateObject on it, and members
  // are initialized in declaration order.
  World w;
  GameObject* go = w.CreateObject("a");
  GameObject* other = w.CreateObject("b");
  TweenManager& mgr() { return w.Get<TweenManager>(); }
  Transform& tf() { return go->transform(); }
  float X() const { return go->transform().localPosition().x; }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) w.Step(kDt);
  }
};

}  // namespace

TEST_F(Tweening, MovesOnGameTimeWithTheDefaultEaseAndEndsExactly) {
  int done = 0;
  Tweens::DoLocalMoveX(tf(), 10.0f, 1.0f)->OnComplete([&] { ++done; });
  Frames(16);
  // OutQuad gives 1 - (1 - 0.5)^2 = 0.75 at half time, so x is 7.5 of 10.
  EXPECT_FLOAT_EQ(X(), 7.5f);  // OutQuad at one half
  Frames(16);
  EXPECT_EQ(X(), 10.0f);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(mgr().Count(), 0u);
  // Extra frames after the end show that a finished tween does not complete a second time.
  Frames(8);
  EXPECT_EQ(done, 1);
}

TEST_F(Tweening, DelayHoldsTheStartUntilItHasPassed) {
  // The delay of 0.5 s is 16 frames, so after 15 the tween has not begun and on the 16th it has.
  auto t = Tweens::DoLocalMoveX(tf(), 10.0f, 1.0f)->SetEase(Ease::Linear)->SetDelay(0.5f);
  Frames(15);
  EXPECT_FALSE(t->HasBegun());
  tf().SetLocalPosition({6, 0, 0});  // changed during the delay: the tween starts from here
  Frames(1);
  EXPECT_TRUE(t->HasBegun());
  Frames(16);
  // Half way from 6 to 10; a start value taken when the tween was made would give 5.
  EXPECT_FLOAT_EQ(X(), 8.0f);
  Frames(16);
  EXPECT_EQ(X(), 10.0f);
  EXPECT_TRUE(t->IsComplete());
}

TEST_F(Tweening, SequenceOnGameTimeHoldsAtTimeScaleZeroWhileUnscaledRuns) {
  std::vector<std::string> log;
  auto seq = Tweens::Sequence();
  seq->Append(Tweens::DoScale(tf(), 2.0f, 0.25f)->SetEase(Ease::Linear))
      ->AppendCallback([&] { log.push_back("grown"); })
      ->Append(Tweens::DoScale(tf(), 1.0f, 0.25f)->SetEase(Ease::Linear));
  seq->OnComplete([&] { log.push_back("done"); });
  // SetUpdate(true) puts this tween on unscaled time, so its 16 frames pass while timeScale is 0.
  auto real = Tweens::DoLocalMoveX(other->transform(), 4.0f, 0.5f)->SetUpdate(true);

  w.time().timeScale = 0.0f;
  Frames(32);
  EXPECT_EQ(tf().localScale(), Vector3::one());
  EXPECT_TRUE(log.empty());
  // Frames with no game time do not even begin the sequence, so no start value has been taken yet.
  EXPECT_FALSE(seq->HasBegun());
  EXPECT_EQ(other->transform().localPosition().x, 4.0f);
  EXPECT_TRUE(real->IsComplete());

  w.time().timeScale = 1.0f;
  Frames(8);
  EXPECT_EQ(tf().localScale().x, 2.0f);
  EXPECT_EQ(log, (std::vector<std::string>{"grown"}));
  Frames(4);
  // Four of the second step's eight frames, so the scale is half way from 2 back to 1.
  EXPECT_FLOAT_EQ(tf().localScale().x, 1.5f);
  Frames(4);
  EXPECT_EQ(tf().localScale().x, 1.0f);
  EXPECT_EQ(log, (std::vector<std::string>{"grown", "done"}));
}

TEST_F(Tweening, AStepTakesItsStartValueWhenItBegins) {
  auto seq = Tweens::Sequence();
  seq->Append(Tweens::DoLocalMoveX(tf(), 10.0f, 0.5f)->SetEase(Ease::Linear))
      ->AppendInterval(0.5f)
      ->Append(Tweens::DoLocalMoveX(tf(), 0.0f, 0.5f)->SetEase(Ease::Linear));
  tf().SetLocalPosition({2, 0, 0});  // after building, before the first pass
  Frames(8);
  // 8 of 16 frames: 2 + (10 - 2) * 0.5 = 6.
  EXPECT_FLOAT_EQ(X(), 6.0f);  // from 2, not from 0
  Frames(16);
  // This is frame 24, in the middle of the interval that runs from frame 16 to 32. The last step
  // begins at 32, so by frame 40 it is half way from 100 to 0.
  tf().SetLocalPosition({100, 0, 0});  // moved by someone else during the interval
  Frames(16);
  EXPECT_FLOAT_EQ(X(), 50.0f);  // the last step started from 100
  Frames(8);
  EXPECT_EQ(X(), 0.0f);
}

TEST_F(Tweening, SequenceLaysOutJoinInsertIntervalAndCallbacks) {
  std::vector<std::pair<std::string, int64_t>> log;
  // what is copied because it is a parameter of the outer lambda and is gone by the time the
  // callback runs; log and w are locals or members that outlive the frames.
  auto note = [&](const char* what) { return [&, what] { log.emplace_back(what, w.time().frameCount); }; };
  auto seq = Tweens::Sequence();
  seq->Append(Tweens::DoLocalMoveX(tf(), 10.0f, 0.5f))
      ->Join(Tweens::DoLocalMoveY(tf(), 4.0f, 0.25f))
      ->AppendInterval(0.25f)
      ->AppendCallback(note("after interval"))
      ->InsertCallback(0.0f, note("start"))
      ->InsertCallback(0.25f, note("quarter"))
      ->Append(Tweens::DoScale(tf(), 3.0f, 0.25f));
  // The move fills 0 to 0.5 s with the joined one beside it from 0, the interval runs to 0.75, and
  // the scale to 1.0. Join adds no length here because its step is shorter than the one it joins.
  EXPECT_FLOAT_EQ(seq->duration(), 1.0f);
  Frames(8);
  EXPECT_EQ(tf().localPosition().y, 4.0f);  // the joined step ran alongside and ended first
  EXPECT_LT(X(), 10.0f);
  Frames(24);
  EXPECT_EQ(tf().localPosition(), Vector3(10, 4, 0));
  EXPECT_EQ(tf().localScale().x, 3.0f);
  using L = std::vector<std::pair<std::string, int64_t>>;
  // Callbacks run by their place on the timeline, not in the order they were added: 0.25 s is
  // frame 8 and 0.75 s is frame 24. The one at 0 runs in the first frame.
  EXPECT_EQ(log, (L{{"start", 1}, {"quarter", 8}, {"after interval", 24}}));
}

TEST_F(Tweening, SequenceLoopsReplayFromTheStartAndRunCallbacksEachLoop) {
  int marks = 0, steps = 0;
  auto seq = Tweens::Sequence();
  seq->Append(Tweens::DoLocalMoveX(tf(), 10.0f, 0.5f)->SetEase(Ease::Linear))
      ->AppendCallback([&] { ++marks; });
  seq->SetLoops(3)->OnStepComplete([&] { ++steps; });
  Frames(20);
  EXPECT_EQ(marks, 1);
  // Frame 20 is 4 of 16 frames into the second loop, so x is 10 * 4 / 16 = 2.5.
  EXPECT_FLOAT_EQ(X(), 2.5f);  // rewound to the start for the second loop
  Frames(28);
  EXPECT_EQ(marks, 3);
  EXPECT_EQ(steps, 3);
  EXPECT_EQ(X(), 10.0f);
  EXPECT_TRUE(seq->IsComplete());

  // Yoyo plays the timeline backwards, through the second step then the first.
  auto yoyo = Tweens::Sequence();
  // x is 10 here, so the steps run 10 to 20 and 20 to 30, and one loop takes 32 frames. At frame
  // 40 the way back has used 8 frames and x is 25; at 56 it is inside the first step at 15; at 64
  // it is back at 10.
  yoyo->Append(Tweens::DoLocalMoveX(tf(), 20.0f, 0.5f)->SetEase(Ease::Linear))
      ->Append(Tweens::DoLocalMoveX(tf(), 30.0f, 0.5f)->SetEase(Ease::Linear));
  yoyo->SetLoops(2, LoopType::Yoyo);
  Frames(40);
  EXPECT_FLOAT_EQ(X(), 25.0f);
  Frames(16);
  EXPECT_FLOAT_EQ(X(), 15.0f);
  Frames(8);
  EXPECT_EQ(X(), 10.0f);
  EXPECT_TRUE(yoyo->IsComplete());
}

namespace {
struct LoopCase {
  LoopType type;
  int loops;
  int sampleFrame;
  float atSample, atEnd;
};
const LoopCase kLoopCases[] = {
    {LoopType::Restart, 2, 40, 2.5f, 10.0f},
    {LoopType::Restart, 3, 80, 5.0f, 10.0f},
    {LoopType::Yoyo, 2, 40, 7.5f, 0.0f},
    {LoopType::Yoyo, 3, 72, 2.5f, 10.0f},
};
class TweenLoops : public Tweening, public ::testing::WithParamInterface<LoopCase> {};
}  // namespace

TEST_P(TweenLoops, PlayEveryLoopAndEndOnTheLastLoopsEnd) {
  const LoopCase& c = GetParam();
  int steps = 0, done = 0;
  auto t = Tweens::DoLocalMoveX(tf(), 10.0f, 1.0f)->SetEase(Ease::Linear)->SetLoops(c.loops, c.type);
  t->OnStepComplete([&] { ++steps; })->OnComplete([&] { ++done; });
  Frames(c.sampleFrame);
  EXPECT_FLOAT_EQ(X(), c.atSample);
  Frames(c.loops * 32 - c.sampleFrame);
  EXPECT_EQ(X(), c.atEnd);
  // The last loop counts as a step too, so OnStepComplete runs in addition to OnComplete there.
  EXPECT_EQ(steps, c.loops);
  EXPECT_EQ(done, 1);
}

INSTANTIATE_TEST_SUITE_P(Tween, TweenLoops, ::testing::ValuesIn(kLoopCases));

TEST_F(Tweening, EndlessLoopsRunUntilKilledAndCompleteFinishesTheCurrentLoop) {
  int done = 0;
  auto t = Tweens::DoLocalMoveX(tf(), 10.0f, 0.5f)->SetEase(Ease::Linear)->SetLoops(-1, LoopType::Yoyo);
  t->OnComplete([&] { ++done; });
  Frames(32 * 10 + 28);  // 21.75 loops of 0.5 s
  EXPECT_TRUE(t->IsPlaying());
  EXPECT_EQ(t->CompletedLoops(), 21);
  EXPECT_FLOAT_EQ(X(), 2.5f);  // 22nd loop runs backwards
  // The current loop runs backwards, so finishing it lands on the start value 0 and not on 10.
  t->Complete();
  EXPECT_EQ(X(), 0.0f);
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(t->IsActive());
}

namespace {
// Pairs a way to kill with the tag it needs: tag sets the id on the tween beforehand, and kill
// returns how many tweens it ended. Cases that go by target use NoId.
struct KillCase {
  const char* name;
  int (*kill)(TweenManager& m, GameObject* go, bool complete);
  void (*tag)(Tween& t);
  bool complete;
};
int ByTarget(TweenManager& m, GameObject* go, bool c) { return m.Kill(go, c); }
int ByTransform(TweenManager&, GameObject* go, bool c) { return Tweens::Kill(go->transform(), c); }
int ByName(TweenManager& m, GameObject*, bool c) { return m.Kill("mover", c); }
int ByNumber(TweenManager& m, GameObject*, bool c) { return m.Kill(7, c); }
void Name(Tween& t) { t.SetId("mover"); }
void Number(Tween& t) { t.SetId(7); }
void NoId(Tween&) {}
const KillCase kKillCases[] = {
    {"target", &ByTarget, &NoId, false},       {"target complete", &ByTarget, &NoId, true},
    {"transform", &ByTransform, &NoId, false}, {"string id", &ByName, &Name, false},
    {"string id complete", &ByName, &Name, true}, {"int id", &ByNumber, &Number, false},
    {"int id complete", &ByNumber, &Number, true},
};
class TweenKills : public Tweening, public ::testing::WithParamInterface<KillCase> {};
}  // namespace

TEST_P(TweenKills, EndOnlyTheChosenTweensAndCompleteThemWhenAsked) {
  const KillCase& c = GetParam();
  int done = 0;
  auto t = Tweens::DoLocalMoveX(tf(), 10.0f, 1.0f)->SetEase(Ease::Linear)->OnComplete([&] { ++done; });
  c.tag(*t);
  // Differs from the killed tween in both target and id, so a kill that reaches too far would
  // return 2 or leave this one incomplete.
  auto bystander = Tweens::DoLocalMoveX(other->transform(), 10.0f, 1.0f)->SetId(8);
  Frames(16);
  EXPECT_EQ(c.kill(mgr(), go, c.complete), 1);
  EXPECT_EQ(X(), c.complete ? 10.0f : 5.0f);
  EXPECT_EQ(done, c.complete ? 1 : 0);
  // Runs past the tween's normal end at frame 32, so a killed tween that still moved or completed
  // late would be noticed.
  Frames(32);
  EXPECT_EQ(X(), c.complete ? 10.0f : 5.0f);
  EXPECT_EQ(done, c.complete ? 1 : 0);
  EXPECT_FALSE(t->IsActive());
  EXPECT_TRUE(bystander->IsComplete());
}

INSTANTIATE_TEST_SUITE_P(Tween, TweenKills, ::testing::ValuesIn(kKillCases),
                         [](const auto& info) {
                           std::string n = info.param.name;
                           // gtest allows only letters, digits and underscores in parameter names,
                           // so the spaces have to go.
                           for (char& ch : n) if (ch == ' ') ch = '_';
                           return n;
                         });

TEST_F(Tweening, KillByObjectAlsoEndsTweensOfItsComponents) {
  auto* g = go->AddComponent<Gauge>();
  // The tween's target is the component g, yet killing by go, the object that holds it, has to
  // find it. The same holds for IsTweening.
  auto t = Tweens::DoFloat(g, [g] { return g->fill; }, [g](float v) { g->fill = v; }, 1.0f, 1.0f);
  EXPECT_TRUE(mgr().IsTweening(go));
  EXPECT_EQ(mgr().Kill(go), 1);
  EXPECT_FALSE(t->IsActive());
}

TEST_F(Tweening, ADestroyedTargetEndsTheTweenSilently) {
  int done = 0;
  auto t = Tweens::DoLocalMoveX(tf(), 10.0f, 1.0f)->OnComplete([&] { ++done; });
  auto* g = other->AddComponent<Gauge>();
  auto fill = Tweens::DoFloat(g, [g] { return g->fill; }, [g](float v) { g->fill = v; }, 1.0f, 1.0f);
  fill->OnComplete([&] { ++done; });
  Frames(8);
  // Two ways to lose a target: the whole object for the move, only the component for the fill. The
  // fill's lambdas hold a raw pointer to g, so calling them after this point would touch freed
  // memory.
  w.DestroyImmediate(go);
  w.DestroyImmediate(g);
  Frames(40);
  EXPECT_EQ(done, 0);
  EXPECT_FALSE(t->IsActive());
  EXPECT_FALSE(fill->IsActive());
  EXPECT_EQ(mgr().Count(), 0u);
}

TEST_F(Tweening, ASequenceEndsSilentlyWhenACallbackOwnerOrItsTargetGoes) {
  // Owner of a callback destroyed (deferred destroy): the whole sequence ends, nothing runs.
  auto* owner = other->AddComponent<Gauge>();
  int calls = 0;
  auto a = Tweens::Sequence();
  // Passing owner ties the sequence to that component's life, although the scale step's own target
  // stays alive. The callback is due at frame 16, and owner is destroyed after frame 4.
  a->Append(Tweens::DoScale(tf(), 2.0f, 0.5f))->AppendCallback([&] { ++calls; }, owner);
  a->OnComplete([&] { ++calls; });
  Frames(4);
  w.Destroy(owner);
  Frames(40);
  EXPECT_EQ(calls, 0);
  EXPECT_FALSE(a->IsActive());

  // A callback that destroys the target mid-sequence: later steps must not touch it.
  auto b = Tweens::Sequence();
  // The callback at 0.25 s falls exactly where the next two steps begin, so both would start on a
  // destroyed transform if the sequence went on.
  b->Append(Tweens::DoLocalMoveX(tf(), 1.0f, 0.25f))
      ->AppendCallback([&] { w.DestroyImmediate(go); })
      ->Append(Tweens::DoLocalMoveX(tf(), 5.0f, 0.25f))
      ->Join(Tweens::DoPunchScale(tf(), Vector3::one(), 0.25f));
  b->OnComplete([&] { ++calls; });
  Frames(40);
  EXPECT_EQ(calls, 0);
  EXPECT_FALSE(b->IsActive());
  EXPECT_EQ(mgr().Count(), 0u);
}

TEST_F(Tweening, TweensMadeDuringThePassStartNextFrameAndKilledOnesAreDropped) {
  TweenHandle late;
  TweenHandle victim = Tweens::DoLocalMoveY(other->transform(), 10.0f, 1.0f);
  auto first = Tweens::DoLocalMoveX(tf(), 1.0f, 0.25f);
  // Registered after `first`, so the pass reaches it after first's callbacks ran.
  TweenHandle victim2 = Tweens::DoScale(other->transform(), 3.0f, 1.0f);
  first->OnComplete([&] {
    late = Tweens::DoLocalMoveY(tf(), 10.0f, 1.0f);
    mgr().Kill(other);  // kills victim (already stepped) and victim2 (not yet)
  });
  // first lasts 0.25 s, so its OnComplete runs in the 8th and last of these frames, in the middle
  // of the tween pass.
  Frames(8);
  ASSERT_TRUE(late);
  EXPECT_EQ(late->Elapsed(), 0.0);
  EXPECT_FALSE(victim->IsActive());
  EXPECT_FALSE(victim2->IsActive());
  float scaleAtKill = other->transform().localScale().x;
  // The new tween gets its first step only now, and victim2's scale stays as it was at the kill.
  // late is then the only tween left in the manager.
  Frames(1);
  EXPECT_EQ(late->Elapsed(), kDt);
  EXPECT_EQ(other->transform().localScale().x, scaleAtKill);
  EXPECT_EQ(mgr().Count(), 1u);

  // Made in Update (before the tween pass): stepped in the same frame.
  auto* s = go->AddComponent<Spawner>();
  Frames(1);
  ASSERT_TRUE(s->made);
  EXPECT_EQ(s->made->Elapsed(), kDt);
}

TEST_F(Tweening, PauseHoldsAndPlayResumes) {
  auto t = Tweens::DoLocalMoveX(tf(), 10.0f, 1.0f)->SetEase(Ease::Linear);
  Frames(8);
  t->Pause();
  EXPECT_FALSE(t->IsPlaying());
  Frames(16);
  // 8 of 32 frames had passed before the pause, so x stays at 2.5 and 24 frames remain after Play.
  EXPECT_FLOAT_EQ(X(), 2.5f);
  EXPECT_EQ(mgr().Play(go), 1);
  EXPECT_TRUE(t->IsPlaying());
  Frames(24);
  EXPECT_EQ(X(), 10.0f);
  EXPECT_FALSE(t->IsPlaying());
}

TEST_F(Tweening, RotationsTakeTheShortestWayOrAddWhenAsked) {
  tf().SetLocalEulerAngles({0, 0, 350});
  // From 350 to 10 the short way is +20 degrees, so half way is 0; plain interpolation of the
  // angles would pass through 180.
  Tweens::DoLocalRotateZ(tf(), 10.0f, 1.0f)->SetEase(Ease::Linear);
  Frames(16);
  EXPECT_LT(Quaternion::Angle(tf().localRotation(), Quaternion::identity()), 0.01f);  // via 0
  Frames(16);
  EXPECT_NEAR(tf().localEulerAngles().z, 10.0f, 1e-3f);

  // A coin flip: add a full turn about the vertical axis.
  Transform& coin = other->transform();
  // -360 ends at the orientation it started from, so a shortest-way tween would not move at all;
  // LocalAxisAdd makes it travel the whole turn. At half time, -180 is the same orientation as a
  // yaw of 180.
  Tweens::DoLocalRotate(coin, {0, -360, 0}, 1.0f, RotateMode::LocalAxisAdd)->SetEase(Ease::Linear);
  Frames(16);
  EXPECT_LT(Quaternion::Angle(coin.localRotation(), Quaternion::Yaw(180)), 0.01f);
  Frames(8);
  EXPECT_LT(Quaternion::Angle(coin.localRotation(), Quaternion::Yaw(90)), 0.01f);  // turned -270
  Frames(8);
  EXPECT_LT(Quaternion::Angle(coin.localRotation(), Quaternion::identity()), 0.01f);

  // Shortest way to a yaw.
  tf().SetLocalRotation(Quaternion::Yaw(170));
  Tweens::DoRotate(tf(), {0, -170, 0}, 1.0f)->SetEase(Ease::Linear);
  Frames(16);
  EXPECT_LT(Quaternion::Angle(tf().rotation(), Quaternion::Yaw(180)), 0.01f);
}

TEST_F(Tweening, GetterSetterTweensDriveFieldsTheLibraryDoesNotKnow) {
  auto* g = go->AddComponent<Gauge>();
  Tween::To(g, [g] { return g->anchored; }, [g](Vector2 v) { g->anchored = v; }, Vector2{-100, 40}, 0.5f)
      ->SetEase(Ease::Linear);
  Color c = Color::white();
  // With a null target no object's life bounds the tween, so c, captured by reference, has to
  // outlive the frames that drive it.
  Tweens::DoColor(nullptr, [&] { return c; }, [&](Color v) { c = v; }, Color(0, 0, 0, 0.6f), 0.5f)
      ->SetEase(Ease::Linear);
  Frames(8);
  EXPECT_FLOAT_EQ(g->anchored.x, -50.0f);
  // Alpha goes from 1 to 0.6, so half way is 0.8.
  EXPECT_FLOAT_EQ(c.a, 0.8f);
  Frames(8);
  EXPECT_EQ(g->anchored, Vector2(-100, 40));
  EXPECT_EQ(c, Color(0, 0, 0, 0.6f));
}

TEST_F(Tweening, PathRunsAtConstantSpeedThroughEveryPoint) {
  // Uneven spacing: a tween over the spline parameter would speed up on the long segments.
  std::vector<Vector3> pts = {{0, 0, 0}, {1, 0, 1}, {5, 0, 1}, {5, 0, 6}};
  // DoPath returns a handle to the base tween, and the cast gives access to path() for the checks
  // below.
  auto t = std::static_pointer_cast<PathTween>(Tweens::DoPath(tf(), pts, 1.0f));
  t->SetEase(Ease::Linear);
  std::vector<Vector3> seen = {tf().position()};
  for (int i = 0; i < 32; ++i) {
    Frames(1);
    seen.push_back(tf().position());
  }
  EXPECT_EQ(t->path().points().size(), 4u);  // the first point was the start: not repeated
  // At constant speed each of the 32 frames covers length / 32. The loop measures straight
  // distances between samples, which cut curves slightly short, hence the tolerance of one
  // percent.
  float length = t->path().Length();
  for (size_t i = 1; i < seen.size(); ++i)
    EXPECT_NEAR(Vector3::Distance(seen[i - 1], seen[i]), length / 32, length / 32 * 0.01f) << i;
  EXPECT_EQ(seen.back(), pts.back());
  // The first point is read at the start of segment 0 and each later one at the end of the segment
  // before it: point 3 is segment 2 at 1.
  for (size_t i = 0; i < pts.size(); ++i) EXPECT_EQ(t->path().SegmentPoint(i == 0 ? 0 : i - 1, i == 0 ? 0.f : 1.f), pts[i]);
}

TEST(CatmullRomPath, HandlesShortAndBrokenInput) {
  EXPECT_EQ(CatmullRomPath(std::vector<Vector3>{}).PointAtFraction(0.5f), Vector3());
  EXPECT_EQ(CatmullRomPath({{1, 2, 3}}).PointAtFraction(0.5f), Vector3(1, 2, 3));
  CatmullRomPath line({{0, 0, 0}, {4, 0, 0}});
  EXPECT_FLOAT_EQ(line.Length(), 4.0f);
  EXPECT_NEAR(line.PointAtFraction(0.25f).x, 1.0f, 1e-5f);
  float nan = std::nanf("");
  CatmullRomPath dirty({{0, 0, 0}, {nan, 0, 0}, {2, 0, 0}, {2, 0, 0}}, -5);
  EXPECT_EQ(dirty.points().size(), 2u);  // NaN dropped, repeated end merged
  EXPECT_FLOAT_EQ(dirty.Length(), 2.0f);
  // A NaN fraction gives the start of the path, and a fraction above 1 is held at its end.
  EXPECT_EQ(dirty.PointAtFraction(nan), Vector3());
  EXPECT_EQ(dirty.PointAtFraction(2.0f), Vector3(2, 0, 0));
}

TEST_F(Tweening, PunchSwingsAndReturnsToTheStart) {
  tf().SetLocalScale({2, 2, 2});
  Tweens::DoPunchScale(tf(), {1, 1, 1}, 1.0f, 4, 0.0f)->SetEase(Ease::Linear);
  float most = 0.0f;
  // Stops one frame short of the end, so the peak is measured while the punch is still swinging
  // and the final frame is checked exactly.
  for (int i = 0; i < 31; ++i) {
    Frames(1);
    float s = tf().localScale().x;
    EXPECT_GE(s, 2.0f - 1e-6f);  // elasticity 0: never swings below the start
    most = std::max(most, s);
  }
  EXPECT_GT(most, 2.8f);
  Frames(1);
  EXPECT_EQ(tf().localScale(), Vector3(2, 2, 2));

  Tweens::DoPunchPosition(tf(), {0, 3, 0}, 0.5f);
  Frames(16);
  EXPECT_EQ(tf().localPosition(), Vector3());
  EXPECT_EQ(Tweens::PunchWave(0.0f, 10, 1.0f), 0.0f);
  // The time is given as a fraction of the punch: the wave is 0 at its start and with elasticity 1
  // goes negative, unlike the scale punch above with 0.
  EXPECT_LT(Tweens::PunchWave(0.075f, 10, 1.0f), 0.0f);  // elastic swing past the start
}

TEST_F(Tweening, JumpHopsAndLandsOnTheTarget) {
  Vector3 to{4, 1, 2};
  Tweens::DoJump(tf(), to, 2.0f, 2, 1.0f)->SetEase(Ease::Linear);
  Frames(8);
  // A quarter of the time is the middle of the first of two hops: the straight line to y = 1 gives
  // 0.25 and the hop adds its full height of 2.
  EXPECT_FLOAT_EQ(tf().position().y, 0.25f + 2.0f);  // top of the first hop
  Frames(8);
  EXPECT_FLOAT_EQ(tf().position().y, 0.5f);  // between hops: on the straight line
  Frames(16);
  EXPECT_EQ(tf().position(), to);
}

TEST_F(Tweening, SequencesRefuseStepsThatWouldBreakThem) {
  auto running = Tweens::DoLocalMoveX(tf(), 1.0f, 1.0f);
  // One frame is enough for running to have begun on its own, which makes it unfit as a step.
  Frames(1);
  auto seq = Tweens::Sequence();
  seq->Append(seq);  // itself
  seq->Append(running);  // already playing on its own
  EXPECT_EQ(seq->StepCount(), 0u);
  auto inner = Tweens::Sequence();
  inner->Append(Tweens::DoScale(tf(), 2.0f, 0.25f));
  seq->Append(inner);
  // inner is already a step of seq, so taking seq in would make each contain the other; inner
  // keeps its single step.
  inner->Append(seq);  // cycle
  EXPECT_EQ(inner->StepCount(), 1u);
  Frames(8);
  EXPECT_EQ(tf().localScale().x, 2.0f);
  EXPECT_TRUE(seq->IsComplete());
  // The sequence has begun and even completed by now, so its steps are fixed and the count stays
  // at 1.
  seq->Append(Tweens::DoScale(tf(), 1.0f, 0.25f));  // after it began
  EXPECT_EQ(seq->StepCount(), 1u);
}
