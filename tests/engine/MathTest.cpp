/*
 * Checks rotation, interpolation and angle helpers against values worked out by hand, then how a
 * Transform combines its local values with its parent's. Angles are passed in degrees, and vectors
 * are compared component by component within a tolerance. The Transform cases build small
 * hierarchies in a World and read back poses, paths and sibling order.
 */
#include <gtest/gtest.h>

#include "engine/Math.h"
#include "engine/World.h"

using namespace engine;

namespace {
void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}
}  // namespace

TEST(Math, YawTurnsForwardTowardsRight) {
  // A trap facing direction d has yaw (d - 1) * 90: Forward +z, Right +x, Back -z, Left -x.
  struct { float yaw; Vector3 facing; } cases[] = {
      {0, {0, 0, 1}}, {90, {1, 0, 0}}, {180, {0, 0, -1}}, {270, {-1, 0, 0}}, {-90, {-1, 0, 0}}};
  // -90 and 270 are the same turn, so both must face -x.
  for (auto& c : cases) ExpectNear(Quaternion::Yaw(c.yaw) * Vector3::forward(), c.facing);
}

TEST(Math, EulerRoundTrips) {
  Vector3 cases[] = {{0, 0, 0}, {0, 90, 0}, {30, 45, 60}, {10, 200, 350}, {80, 10, 20}, {0, 0, 270}};
  for (Vector3 e : cases) {
    Quaternion q = Quaternion::Euler(e);
    Quaternion back = Quaternion::Euler(q.EulerAngles());
    // Compares the rotations, not the angles, because different Euler triples can describe the
    // same rotation.
    EXPECT_LT(Quaternion::Angle(q, back), 0.05f) << e.x << " " << e.y << " " << e.z;
  }
  ExpectNear(Quaternion::Euler(0, 90, 0).EulerAngles(), {0, 90, 0});
}

TEST(Math, MoveTowardsLerpSlerpAngles) {
  EXPECT_FLOAT_EQ(Mathf::MoveTowards(0, 10, 3), 3);
  EXPECT_FLOAT_EQ(Mathf::MoveTowards(9, 10, 3), 10);  // never overshoots
  ExpectNear(Vector3::MoveTowards({0, 0, 0}, {3, 4, 0}, 10), {3, 4, 0});
  // The distance is 5, so a step of 2.5 goes halfway, to (1.5, 2, 0). The step of 10 above is
  // longer than the distance and stops at the target.
  ExpectNear(Vector3::MoveTowards({0, 0, 0}, {3, 4, 0}, 2.5f), {1.5f, 2, 0});
  ExpectNear(Vector3::Lerp({0, 0, 0}, {2, 0, 0}, 2.0f), {2, 0, 0});  // clamped
  EXPECT_NEAR(Vector3::Angle({1, 0, 0}, {0, 0, 1}), 90, 1e-3);
  // Positive when turning from +z to +x about up, the same sense as Yaw.
  EXPECT_NEAR(Vector3::SignedAngle({0, 0, 1}, {1, 0, 0}, Vector3::up()), 90, 1e-3);
  Quaternion half = Quaternion::Slerp(Quaternion::identity(), Quaternion::Yaw(90), 0.5f);
  EXPECT_NEAR(half.EulerAngles().y, 45, 1e-3);
  // The short way across 0: 350 to 10 is +20, not -340.
  EXPECT_NEAR(Mathf::DeltaAngle(350, 10), 20, 1e-4);
  ExpectNear(Quaternion::LookRotation({1, 0, 0}) * Vector3::forward(), {1, 0, 0});
  EXPECT_NEAR(Quaternion::RotateTowards(Quaternion::identity(), Quaternion::Yaw(90), 30).EulerAngles().y, 30, 1e-3);
}

TEST(Transform, WorldValuesFollowTheParentChain) {
  World w;
  GameObject* a = w.CreateObject("a");
  GameObject* b = w.CreateObject("b", &a->transform());
  a->transform().SetPosition({10, 0, 0});
  a->transform().SetRotation(Quaternion::Yaw(90));
  a->transform().SetLocalScale({2, 2, 2});
  b->transform().SetLocalPosition({0, 0, 1});
  // Scale, then rotation, then position: (0, 0, 1) becomes (0, 0, 2), yaw 90 turns it to (2, 0,
  // 0), and adding the parent's (10, 0, 0) gives (12, 0, 0).
  ExpectNear(b->transform().position(), {12, 0, 0});
  ExpectNear(b->transform().forward(), {1, 0, 0});
  ExpectNear(b->transform().lossyScale(), {2, 2, 2});
  b->transform().SetPosition({10, 0, 4});
  // The same steps undone: (10, 0, 4) minus the parent's position is (0, 0, 4), turning back gives
  // (-4, 0, 0), and halving gives (-2, 0, 0).
  ExpectNear(b->transform().localPosition(), {-2, 0, 0});
  ExpectNear(a->transform().InverseTransformPoint(b->transform().position()), {-2, 0, 0});
  // Re-parenting keeps the world pose by default, the local one when asked.
  b->transform().SetParent(nullptr);
  ExpectNear(b->transform().position(), {10, 0, 4});
  b->transform().SetParent(&a->transform(), false);
  // At the root, local and world position were equal, so the local numbers stay (10, 0, 4) while
  // the world position changes.
  ExpectNear(b->transform().localPosition(), {10, 0, 4});
  EXPECT_EQ(a->transform().Find("b"), &b->transform());
  EXPECT_EQ(w.Find("a/b"), b);
  EXPECT_EQ(b->transform().Path(), "a/b");
  // A cycle is refused.
  a->transform().SetParent(&b->transform());
  EXPECT_EQ(a->transform().parent(), nullptr);
}

TEST(Transform, SiblingOrder) {
  World w;
  GameObject* p = w.CreateObject("p");
  GameObject* c1 = w.CreateObject("c1", &p->transform());
  GameObject* c2 = w.CreateObject("c2", &p->transform());
  EXPECT_EQ(c2->transform().GetSiblingIndex(), 1);
  c2->transform().SetAsFirstSibling();
  EXPECT_EQ(p->transform().GetChild(0), &c2->transform());
  c2->transform().SetAsLastSibling();
  EXPECT_EQ(p->transform().GetChild(1), &c2->transform());
  // An index past the last child gives null.
  EXPECT_EQ(p->transform().GetChild(5), nullptr);
  (void)c1;
}
