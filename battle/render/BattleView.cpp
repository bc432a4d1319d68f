/*
 * Paints the battle in painter's order, with no depth test of its own: what is drawn later covers
 * what is drawn earlier. OnEnable registers Draw as a world pass and OnDisable removes it. For a
 * camera that shows the battle, Draw paints the floors first, then gathers walls, traps, enemies,
 * props, coins, the house, born points and preview lights into one list, sorts it far to near and
 * hands each entry to its drawing helper. The helpers share one Projection, which turns world
 * points into picture points and drops shapes that have no place there.
 */
#include "battle/render/BattleView.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <typeinfo>
#include <vector>

#include "battle/camera/InputTouch.h"
#include "battle/enemy/EnemyBase.h"
#include "battle/enemy/EnemyHouseHp.h"
#include "battle/enemy/EnemySpawner.h"
#include "battle/kinds/DropMoveBehaviour.h"
#include "battle/kinds/Prop_BossFlyBoom.h"
#include "battle/map/GroundUnit.h"
#include "battle/map/MapClip.h"
#include "battle/map/MapControl.h"
#include "battle/map/MapProp.h"
#include "battle/map/WallMove.h"
#include "battle/spawner/BornTransformItem.h"
#include "battle/spawner/SweepLight.h"
#include "battle/special/NewTrap_PropBase.h"
#include "battle/trap/Prop_FirePool.h"
#include "battle/trap/Prop_Icicle.h"
#include "battle/trap/TrapBox.h"
#include "battle/trap/TrapSpawner.h"
#include "battle/trapkinds/TrapKindHelper.h"
#include "battle/world/FarmHouse.h"
#include "engine/Bounds.h"
#include "engine/Camera.h"
#include "engine/Collider.h"
#include "engine/FrameRenderer.h"
#include "engine/GameObject.h"
#include "engine/Painter.h"
#include "engine/PlaceholderArt.h"
#include "engine/World.h"

namespace game {

namespace {

using engine::Bounds;
using engine::Color;
using engine::Quad;
using engine::Vector2;
using engine::Vector3;

// Side faces are darker than tops so the boxes read as blocks; faces across x darker still.
constexpr float kSideZShade = 0.72f;
constexpr float kSideXShade = 0.58f;
constexpr float kOutlineShade = 0.82f;
// World units left uncovered along each edge of a top, where the shaded box top stays visible.
constexpr float kRim = 0.015f;
constexpr float kFarOff = 1.0e6f;

// Alpha is kept, so shading a see-through colour does not change how much shows through it.
Color Shade(Color c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }
Color WithAlpha(Color c, float a) { return {c.r, c.g, c.b, c.a * a}; }

// An object that is active itself but sits under an inactive parent does not count as alive.
bool Alive(const engine::GameObject* go) { return go && go->activeInHierarchy(); }

// The camera's projection with the checks a picture needs: points behind the camera (or on its
// near plane) have no place on the picture, and faces turned away are not drawn.
class Projection {
 public:
  Projection(const engine::Camera& cam, engine::Painter& painter)
      : cam_(cam), painter_(painter), eye_(cam.transform().position()), forward_(cam.transform().forward()),
        right_(cam.transform().right()), up_(cam.transform().up()) {}

  engine::Painter& painter() { return painter_; }
  Vector3 eye() const { return eye_; }
  Vector3 right() const { return right_; }
  Vector3 up() const { return up_; }

  bool Point(Vector3 w, Vector2& out) const {
    // The checks below are negated comparisons on purpose: a NaN coordinate makes each comparison
    // false and is refused too. On false, out keeps its old value, so callers must test the result
    // before using it.
    const Vector3 s = cam_.WorldToScreenPoint(w);
    // Behind the camera, on its near plane, or so far off the picture that the drawing's fixed
    // point coordinates would overflow: no place on the picture.
    if (!(s.z > cam_.nearClipPlane * 0.5f) || !(std::fabs(s.x) < kFarOff) || !(std::fabs(s.y) < kFarOff)) return false;
    out = {s.x, s.y};
    return true;
  }
  bool Faces(Vector3 onFace, Vector3 normal) const {
    // All view rays of an orthographic camera are parallel, so the view direction decides;
    // otherwise the side of the face's plane on which the eye lies does. With the eye at y 10 and
    // a top at y 1, the product is 9 and the top is drawn. A face seen exactly edge-on gives 0 and
    // is skipped.
    if (cam_.orthographic) return Vector3::Dot(normal, forward_) < 0;
    return Vector3::Dot(eye_ - onFace, normal) > 0;
  }
  bool QuadOf(const std::array<Vector3, 4>& w, Quad& q) const {
    // All or nothing: there is no clipping, so one corner without a place drops the whole quad. q
    // may then be partly written.
    for (size_t i = 0; i < 4; ++i)
      if (!Point(w[i], q[i])) return false;
    return true;
  }
  void FillWorldQuad(const std::array<Vector3, 4>& w, Color c) {
    Quad q;
    if (QuadOf(w, q)) painter_.FillQuad(q, c);
  }
  // A circle lying flat at height y (drawn as a polygon through the projection).
  void FlatCircle(Vector3 centre, float radius, Color c, int sides = 16) {
    std::vector<Vector2> pts;
    pts.reserve(static_cast<size_t>(sides));
    for (int i = 0; i < sides; ++i) {
      const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(sides);
      Vector2 p;
      // One vertex without a place gives up the whole circle, as a polygon missing a vertex would
      // have a wrong outline.
      if (!Point(centre + Vector3{std::cos(a) * radius, 0, std::sin(a) * radius}, p)) return;
      pts.push_back(p);
    }
    painter_.FillPolygon(pts, c);
  }
  // The square on screen around a world point whose half side is radius world units across the
  // view: the quad a billboard's art fills.
  bool Billboard(Vector3 centre, float radius, Quad& q, float* pixelRadius = nullptr) const {
    Vector2 c, side;
    // The second point lies radius units along the camera's right, so its distance on the picture
    // is the pixel size of radius at the centre's depth.
    if (!Point(centre, c) || !Point(centre + right_ * radius, side)) return false;
    const float r = (side - c).Magnitude();
    // Art under a quarter of a pixel is not worth drawing; the negated test also refuses NaN.
    if (!(r > 0.25f)) return false;
    // DrawEnemy relies on this corner order: q[0] and q[3] give the left and right edges, q[1].y
    // the edge at greater y.
    q = {Vector2{c.x - r, c.y - r}, Vector2{c.x - r, c.y + r}, Vector2{c.x + r, c.y + r}, Vector2{c.x + r, c.y - r}};
    if (pixelRadius) *pixelRadius = r;
    return true;
  }

 private:
  // Camera and painter are held by reference and the pose is copied once, so a Projection must not
  // outlive the Draw call it was made for, nor be kept while the camera moves.
  const engine::Camera& cam_;
  engine::Painter& painter_;
  Vector3 eye_, forward_, right_, up_;
};

std::array<Vector3, 4> TopCorners(const Bounds& b, float inset = 0.0f, float lift = 0.0f) {
  // The corners go round the edge, not across it, so the quad does not fold over itself.
  const float y = b.max.y + lift;
  return {Vector3{b.min.x + inset, y, b.min.z + inset}, Vector3{b.min.x + inset, y, b.max.z - inset},
          Vector3{b.max.x - inset, y, b.max.z - inset}, Vector3{b.max.x - inset, y, b.min.z + inset}};
}

// An axis-aligned box: the side faces turned to the camera, then the top. A convex box's
// visible faces never overlap, so their order does not matter.
void DrawBox(Projection& v, const Bounds& b, Color top, Color side) {
  // Faces needs just some point on each face's plane, so the box centre supplies the other two
  // coordinates. The underside is never drawn.
  const Vector3 c = b.center();
  const Color sz = Shade(side, kSideZShade), sx = Shade(side, kSideXShade);
  if (v.Faces({c.x, c.y, b.min.z}, {0, 0, -1}))
    v.FillWorldQuad({Vector3{b.min.x, b.min.y, b.min.z}, Vector3{b.min.x, b.max.y, b.min.z},
                     Vector3{b.max.x, b.max.y, b.min.z}, Vector3{b.max.x, b.min.y, b.min.z}}, sz);
  if (v.Faces({c.x, c.y, b.max.z}, {0, 0, 1}))
    v.FillWorldQuad({Vector3{b.min.x, b.min.y, b.max.z}, Vector3{b.min.x, b.max.y, b.max.z},
                     Vector3{b.max.x, b.max.y, b.max.z}, Vector3{b.max.x, b.min.y, b.max.z}}, sz);
  if (v.Faces({b.min.x, c.y, c.z}, {-1, 0, 0}))
    v.FillWorldQuad({Vector3{b.min.x, b.min.y, b.min.z}, Vector3{b.min.x, b.max.y, b.min.z},
                     Vector3{b.min.x, b.max.y, b.max.z}, Vector3{b.min.x, b.min.y, b.max.z}}, sx);
  if (v.Faces({b.max.x, c.y, c.z}, {1, 0, 0}))
    v.FillWorldQuad({Vector3{b.max.x, b.min.y, b.min.z}, Vector3{b.max.x, b.max.y, b.min.z},
                     Vector3{b.max.x, b.max.y, b.max.z}, Vector3{b.max.x, b.min.y, b.max.z}}, sx);
  if (v.Faces({c.x, b.max.y, c.z}, {0, 1, 0})) v.FillWorldQuad(TopCorners(b), top);
}

// A piece's box is its collider's, so a ray through any drawn pixel of it hits this piece.
Bounds PieceBounds(const GroundUnit& g) {
  // The fallback is a cell of one unit around the position. At height 0 a wall spans y 0 to 1 and
  // any other piece -1 to 0, so a floor's top lies at its own position.
  if (const engine::Collider* box = g.GetComponent<engine::Collider>()) return box->bounds();
  const Vector3 p = g.transform().position();
  const bool wall = g.m_Type == GroundType::Wall;
  return {{p.x - 0.5f, wall ? p.y : p.y - 1.0f, p.z - 0.5f}, {p.x + 0.5f, wall ? p.y + 1.0f : p.y, p.z + 0.5f}};
}

bool HasLive(const std::vector<engine::Ref<TrapBox>>& list) {
  // The list can hold references whose trap is gone, so its being non-empty proves nothing; one
  // that still resolves is needed.
  return std::any_of(list.begin(), list.end(), [](const engine::Ref<TrapBox>& r) { return r.Get() != nullptr; });
}

void DrawPiece(Projection& v, const GroundUnit& g, bool lava) {
  const Bounds b = PieceBounds(g);
  const Color top = BattleView::TopColour(g.m_Type, lava);
  // The box top gets the darker colour, which the brighter inner quad then covers except at the
  // rim. The sides start from the unshaded colour and are darkened inside DrawBox.
  DrawBox(v, b, Shade(top, kOutlineShade), top);
  // Everything below lies flat on the top, so a camera that cannot see the top is done here. The
  // marks that follow are painted over each other in order: range, highlight, slide arrow, no-trap
  // cross.
  if (!v.Faces(b.center() + Vector3{0, b.extents().y, 0}, {0, 1, 0})) return;
  engine::Painter& p = v.painter();
  // The top inside a thin rim of its own colour in shade: the cells of the grid read apart.
  v.FillWorldQuad(TopCorners(b, kRim), top);
  // What stands on the top: the range of the traps covering it, the placement highlight of a
  // held trap, and the mark of a piece that takes no trap.
  if (HasLive(g.trapOccupyList) || HasLive(g.trapList))
    v.FillWorldQuad(TopCorners(b, 0.04f), engine::PlaceholderArt::For(BattleView::kRangeArt).colour);
  if (Alive(g.heighLightGo.Get()))
    v.FillWorldQuad(TopCorners(b, 0.08f), engine::PlaceholderArt::For(BattleView::kHighlightArt).colour);
  // A sliding wall: a double arrow along the way it slides.
  if (const WallMove* slide = g.GetComponent<WallMove>(); slide && slide->moveList.size() >= 2) {
    // Just the two ends of the list set the direction; stops between them do not bend the arrow.
    const GroundUnit* first = slide->moveList.front().Get();
    const GroundUnit* last = slide->moveList.back().Get();
    Vector3 axis = first && last ? last->transform().position() - first->transform().position() : Vector3{};
    // Height is dropped to keep the arrow flat. If an end is gone, or both share x and z, there is
    // no direction and no arrow is drawn.
    axis.y = 0;
    axis = axis.Normalized();
    if (axis.SqrMagnitude() > 0) {
      const Color c = engine::PlaceholderArt::For(BattleView::kSlidingArt).colour;
      const Vector3 mid{b.center().x, b.max.y, b.center().z};
      // The axis turned a quarter within the ground plane: (1, 0, 0) gives (0, 0, -1). It spreads
      // the base of the arrow head.
      const Vector3 side{axis.z, 0, -axis.x};
      // Each pass draws one half, from the middle out to 0.4, with the head's base at 0.24. A half
      // with a point off the picture is left out without affecting the other.
      for (float end : {1.0f, -1.0f}) {
        Vector2 from, tip, l, r;
        const Vector3 dir = axis * end;
        if (v.Point(mid, from) && v.Point(mid + dir * 0.4f, tip) && v.Point(mid + dir * 0.24f + side * 0.12f, l) &&
            v.Point(mid + dir * 0.24f - side * 0.12f, r)) {
          // The width follows the arrow's length on screen, so it shrinks with distance, but stays
          // at least 1.5 pixels to remain visible.
          p.Line(from, tip, std::max(1.5f, (tip - from).Magnitude() * 0.16f), c);
          const std::array<Vector2, 3> head{tip, l, r};
          p.FillPolygon(head, c);
        }
      }
    }
  }
  // Holes and water get no cross even when isAllowAdditions is false; the mark is kept for the two
  // kinds of piece tested here.
  const bool trapKind = g.m_Type == GroundType::Ground || g.m_Type == GroundType::Wall;
  if (trapKind && !g.isAllowAdditions) {
    const Color mark = engine::PlaceholderArt::For(BattleView::kNoTrapArt).colour;
    const Vector3 c{b.center().x, b.max.y, b.center().z};
    Vector2 a, bb, cc, d;
    const float h = 0.14f;
    if (v.Point(c + Vector3{-h, 0, -h}, a) && v.Point(c + Vector3{h, 0, h}, bb) &&
        v.Point(c + Vector3{-h, 0, h}, cc) && v.Point(c + Vector3{h, 0, -h}, d)) {
      const float w = std::max(1.5f, (bb - a).Magnitude() * 0.12f);
      p.Line(a, bb, w, mark);
      p.Line(cc, d, w, mark);
    }
  }
}

// Uses the same box as the drawn piece, so what is laid on it meets the visible top.
float TopOf(const GroundUnit* g, float fallback) { return g ? PieceBounds(*g).max.y : fallback; }

void DrawTrap(Projection& v, const TrapBox& t) {
  const Vector3 at = t.transform().position();
  // A trap lies on the top of its piece, lifted by 0.02. Without a piece its own height serves.
  const float y = TopOf(t.curGroundUnit.Get(), at.y) + 0.02f;
  const float h = 0.36f;
  const Vector3 c{at.x, y, at.z};
  Quad q;
  // When the trap's square has no place on the picture, its arrow and charge bar are skipped with
  // it.
  if (!v.QuadOf({c + Vector3{-h, 0, -h}, c + Vector3{-h, 0, h}, c + Vector3{h, 0, h}, c + Vector3{h, 0, -h}}, q)) return;
  const std::string& prefab = t.m_TrapInfo.prefabName;
  // The prefab name is the art key when set; otherwise the object's name without copy suffixes is
  // used.
  const std::string name = prefab.empty() ? BattleView::KindName(t.gameObject()->name()) : prefab;
  // A trap still being placed is a ghost; a resting one is dimmed.
  Color tint = Color::white();
  // This test comes first, so an unbought trap looks like a ghost even if it is also resting.
  if (!t.isBuy) tint = {1, 1, 1, 0.55f};
  else if (t.IsRestTrap()) tint = {0.5f, 0.5f, 0.55f, 1};
  engine::Painter& p = v.painter();
  engine::PlaceholderArt::Draw(p, name, q, tint);
  // Facing: an arrow from the middle to the edge it faces.
  const Vector3 dir = TrapKindHelper::Facing(t.direction());
  const Vector3 side{dir.z, 0, -dir.x};
  Vector2 from, tip, l, r;
  if (v.Point(c + dir * 0.12f, from) && v.Point(c + dir * 0.46f, tip) && v.Point(c + dir * 0.3f + side * 0.12f, l) &&
      v.Point(c + dir * 0.3f - side * 0.12f, r)) {
    // The arrow takes the tint's alpha, so it fades together with a ghost.
    const Color ink{0.08f, 0.08f, 0.1f, tint.a};
    p.Line(from, tip, std::max(1.5f, (tip - from).Magnitude() * 0.18f), ink);
    const std::array<Vector2, 3> head{tip, l, r};
    p.FillPolygon(head, ink);
  }
  // Charge: a bar along the near edge that fills up to the next strike.
  const float full = t.m_TrapInfo.cd * t.cdPrecent;
  if (!t.isFullCd && full > 0) {
    // Clamped so that a time past the full charge cannot push the bar beyond the trap's edge.
    const float share = std::clamp(t.curCdTime / full, 0.0f, 1.0f);
    const float z0 = c.z - h - 0.1f, z1 = c.z - h - 0.02f;
    v.FillWorldQuad({Vector3{c.x - h, y, z0}, Vector3{c.x - h, y, z1}, Vector3{c.x + h, y, z1}, Vector3{c.x + h, y, z0}},
                    {0.1f, 0.1f, 0.12f, 0.8f});
    const float x1 = c.x - h + 2 * h * share;
    v.FillWorldQuad({Vector3{c.x - h, y, z0}, Vector3{c.x - h, y, z1}, Vector3{x1, y, z1}, Vector3{x1, y, z0}},
                    {0.35f, 0.85f, 1.0f, 1});
  }
}

std::vector<const char*> StatusMarks(const EnemyBase& e) {
  // Several flags can stand for one mark: an enemy with both isBurn and isFirePool still gets a
  // single burn mark. The order of the tests is the order on screen. The entries point to string
  // literals, so they stay valid after the return.
  std::vector<const char*> marks;
  if (e.isFrozenTime) marks.push_back("status_frozen");
  if (e.isBurn || e.isFirePool || e.isBuffAttackBurn) marks.push_back("status_burn");
  if (e.isIceSlownDown || e.isLawnMowerSlowDown || e.isHammerSpeedDown || e.isThunderstormWeather)
    marks.push_back("status_slow");
  if (e.isBoxingFly) marks.push_back("status_stun");
  if (e.isDreadState) marks.push_back("status_dread");
  if (e.isAnimalControl) marks.push_back("status_held");
  if (e.isThumbtackBleed) marks.push_back("status_bleed");
  if (e.isElectricShock) marks.push_back("status_shock");
  return marks;
}

void DrawEnemy(Projection& v, const EnemyBase& e, float groundY) {
  const engine::GameObject* go = e.gameObject();
  // Without a collider an enemy is drawn as a ball of radius 0.3 resting on its position. With
  // one, the wider horizontal half size counts, at least 0.05 so that a flat collider still shows.
  Vector3 centre = go->transform().position() + Vector3{0, 0.3f, 0};
  float radius = 0.3f;
  if (const engine::Collider* body = go->GetComponent<engine::Collider>()) {
    const Bounds b = body->bounds();
    centre = b.center();
    radius = std::max(0.05f, std::max(b.extents().x, b.extents().z));
  }
  // The shadow is painted before the body so that the body covers it. On ground at height 0 and
  // with radius 0.3, it appears once the centre is above 0.6.
  engine::Painter& p = v.painter();
  // Off the ground (flying, launched): a shadow shows where it is over the map.
  if (centre.y - radius > groundY + 0.3f)
    v.FlatCircle({centre.x, groundY + 0.01f, centre.z}, radius * 0.8f, {0, 0, 0, 0.3f}, 12);
  Quad q;
  float r = 0;
  if (!v.Billboard(centre, radius, q, &r)) return;
  engine::PlaceholderArt::Draw(p, BattleView::KindName(go->name()), q, Color::white());
  const std::vector<const char*> marks = StatusMarks(e);
  if (marks.empty()) return;
  // The marks scale with the body but keep a half size of at least 3 pixels, so they can be told
  // apart on distant enemies.
  const float mr = std::max(3.0f, r * 0.32f);
  const float y = q[1].y + mr * 1.2f;
  // Centres the row on the body. Three marks of half size 10 around x 100 start at 100 - 2 * 11 =
  // 78 and step by 22: 78, 100, 122.
  float x = (q[0].x + q[3].x) * 0.5f - (static_cast<float>(marks.size()) - 1) * mr * 1.1f;
  for (const char* m : marks) {
    const engine::ArtStyle& s = engine::PlaceholderArt::For(m);
    engine::PlaceholderArt::DrawShape(p, s.shape, {Vector2{x - mr, y - mr}, Vector2{x - mr, y + mr}, Vector2{x + mr, y + mr}, Vector2{x + mr, y - mr}},
                                      s.colour);
    x += mr * 2.2f;
  }
}

void DrawBillboardArt(Projection& v, std::string_view name, Vector3 centre, float radius, Color tint = Color::white()) {
  Quad q;
  if (v.Billboard(centre, radius, q)) engine::PlaceholderArt::Draw(v.painter(), name, q, tint);
}

// What the picture holds besides the floors, drawn far to near.
struct Item {
  enum Kind { Wall, Trap, Enemy, Prop, Coin, House, Born, Preview } kind;
  // The kind decides the type behind this pointer, and the switch in Draw casts it back
  // accordingly, so a new kind needs both ends changed together. It is null for a House when the
  // scene has no FarmHouse.
  const void* what;
  Vector3 at;
  float distance = 0;  // from the camera, across the ground
};

}  // namespace

const char* BattleView::GroundArt(GroundType type, bool lava) {
  switch (type) {
    case GroundType::Ground: return kFloorArt;
    case GroundType::Wall: return kWallArt;
    case GroundType::Empty: return kHoleArt;
    case GroundType::Water: return lava ? kLavaArt : kWaterArt;
  }
  // Reached for a value outside the enumerators, which is drawn as floor.
  return kFloorArt;
}

engine::Color BattleView::TopColour(GroundType type, bool lava) {
  return engine::PlaceholderArt::For(GroundArt(type, lava)).colour;
}

std::string BattleView::KindName(std::string_view objectName) {
  constexpr std::string_view kCopy = "(Clone)";
  // Loops because a copy of a copy carries the suffix twice: "Box (Clone)(Clone)" becomes "Box "
  // here and "Box" once the spaces are cut.
  while (objectName.size() >= kCopy.size() && objectName.substr(objectName.size() - kCopy.size()) == kCopy)
    objectName.remove_suffix(kCopy.size());
  while (!objectName.empty() && objectName.back() == ' ') objectName.remove_suffix(1);
  return std::string(objectName);
}

bool BattleView::ShowsBattle(const engine::Camera& camera) const {
  if (const InputTouch* hub = InputTouch::Instance(world())) {
    // Refused before any other test, so these cameras never reach the fallback to the main camera
    // below.
    if (&camera == hub->m_UICamera.Get() || &camera == hub->m_GuideCamera.Get()) return false;
    if (&camera == hub->m_Camera.Get() || &camera == hub->gm_Camera.Get()) return true;
  }
  // Decides when there is no InputTouch, or when the camera is none of the four it holds.
  return &camera == engine::Camera::Main(world());
}

bool BattleView::IsLavaMap() const {
  const MapControl* mc = MapControl::Instance(world());
  // Chapter 4 still has water and chapter 5 is the first with lava. Outside normal levels
  // chapterId is not consulted.
  return mc && mc->isNormalLevel && mc->curLevelInfo.chapterId > 4;
}

void BattleView::Draw(engine::Painter& painter, const engine::Camera& camera) {
  if (!ShowsBattle(camera)) return;
  engine::World& w = world();
  const MapControl* mc = MapControl::Instance(w);
  // Without a map there are no floors or walls, but traps, enemies and props are still gathered.
  const MapClip* map = mc ? mc->m_MapClip.Get() : nullptr;
  Projection v(camera, painter);
  const Vector3 eye = v.eye();
  // Height is left out so that things stacked on one spot get equal distances and the sort can
  // fall back to height.
  auto across = [&](Vector3 p) {
    const float dx = p.x - eye.x, dz = p.z - eye.z;
    return std::sqrt(dx * dx + dz * dz);
  };
  const bool lava = IsLavaMap();
  const float groundY = map ? map->originPos.y : 0.0f;

  std::vector<Item> items;
  // Floors first, far to near: nothing stands under a floor's top, so everything else may
  // cover them. Walls stand up and are ordered with the rest.
  if (map) {
    std::vector<std::pair<float, const GroundUnit*>> floors;
    floors.reserve(map->groundList.size());
    for (const engine::Ref<GroundUnit>& r : map->groundList) {
      const GroundUnit* g = r.Get();
      if (!g || !Alive(g->gameObject())) continue;
      // Ordered by the centre of the drawn box, which need not be the object's own position.
      const Vector3 at = PieceBounds(*g).center();
      if (g->m_Type == GroundType::Wall) items.push_back({Item::Wall, g, at, across(at)});
      else floors.emplace_back(across(at), g);
    }
    // A stable sort keeps pieces at equal distance in list order, so they do not swap places from
    // one picture to the next.
    std::stable_sort(floors.begin(), floors.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (const auto& [d, g] : floors) DrawPiece(v, *g, lava);
  }
  if (const TrapSpawner* traps = TrapSpawner::Instance(w))
    for (const engine::Ref<TrapBox>& r : traps->trapItemList)
      if (const TrapBox* t = r.Get(); t && Alive(t->gameObject())) {
        const Vector3 at = t->transform().position();
        items.push_back({Item::Trap, t, at, across(at)});
      }
  const EnemySpawner* spawner = mc ? mc->m_EnemySpawner.Get() : nullptr;
  if (spawner) {
    for (const engine::Ref<engine::GameObject>& r : spawner->enemyList)
      if (const engine::GameObject* go = r.Get(); Alive(go))
        if (const EnemyBase* e = go->GetComponent<EnemyBase>()) {
          const Vector3 at = go->transform().position();
          items.push_back({Item::Enemy, e, at, across(at)});
        }
    for (const engine::Ref<engine::GameObject>& r : spawner->bornTransList)
      if (const engine::GameObject* go = r.Get(); Alive(go)) {
        const Vector3 at = go->transform().position();
        items.push_back({Item::Born, go, at, across(at)});
      }
  }
  // Props, coins, preview lights and the house have no list of their own: one walk over the
  // live components finds them all.
  const FarmHouse* farm = nullptr;
  // The type must match exactly: a class derived from one of those listed is not picked up and
  // needs its own entry here.
  for (const engine::Component* c : w.FindObjectsOfType<engine::Component>()) {
    const std::type_info& type = typeid(*c);
    Item::Kind kind;
    if (type == typeid(MapProp) || type == typeid(NewTrap_PropBase) || type == typeid(Prop_BossFlyBoom) ||
        type == typeid(Prop_FirePool) || type == typeid(Prop_Icicle))
      kind = Item::Prop;
    else if (type == typeid(DropMoveBehaviour))
      kind = Item::Coin;
    else if (type == typeid(SweepLight) && static_cast<const SweepLight*>(c)->isStartMove)
      kind = Item::Preview;
    else {
      // The first FarmHouse found is kept and further ones are ignored. It is not queued here
      // because its place may come from the map's display.
      if (!farm && type == typeid(FarmHouse)) farm = static_cast<const FarmHouse*>(c);
      continue;
    }
    const Vector3 at = c->transform().position();
    const void* what = kind == Item::Preview ? static_cast<const void*>(c) : c->gameObject();
    items.push_back({kind, what, at, across(at)});
  }
  // The house stands over the map's house cell; the scene's house object holds its state.
  const EnemyHouseHp* display = map ? map->m_EnemyHouseHp.Get() : nullptr;
  // The display gives the place and the FarmHouse the state, and either may be missing. With just
  // the display, the house is drawn undamaged and without a shield.
  if (display || farm) {
    const Vector3 at = display ? display->transform().position() : farm->transform().position();
    items.push_back({Item::House, farm, at, across(at)});
  }

  // Far to near; at one place, lower things first (a trap after the wall it stands on).
  std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
    // The comparison must stay exact: treating near distances as equal would not be a consistent
    // order, which std::stable_sort requires.
    if (a.distance != b.distance) return a.distance > b.distance;
    return a.at.y < b.at.y;
  });
  for (const Item& it : items) {
    switch (it.kind) {
      case Item::Wall: DrawPiece(v, *static_cast<const GroundUnit*>(it.what), lava); break;
      case Item::Trap: DrawTrap(v, *static_cast<const TrapBox*>(it.what)); break;
      case Item::Enemy: DrawEnemy(v, *static_cast<const EnemyBase*>(it.what), groundY); break;
      case Item::Prop: {
        const auto* go = static_cast<const engine::GameObject*>(it.what);
        const MapProp* mark = go->GetComponent<MapProp>();
        // A MapProp names its art through kind; the others go by their object's name. The art is
        // raised by its own radius, so it stands on the position instead of sinking into it.
        DrawBillboardArt(v, mark ? mark->kind : KindName(go->name()), it.at + Vector3{0, 0.35f, 0}, 0.35f);
        break;
      }
      case Item::Coin: DrawBillboardArt(v, "Gold_Coin", it.at, 0.2f); break;
      case Item::House: {
        const auto* house = static_cast<const FarmHouse*>(it.what);
        const engine::GameObject* whole = house ? house->completeModeGo.Get() : nullptr;
        // Read as damaged when the complete model exists but is switched off. With no such model
        // the house keeps its normal tint.
        const bool damaged = whole && !whole->activeInHierarchy();
        const Vector3 c = it.at + Vector3{0, 0.6f, 0};
        DrawBillboardArt(v, "house", c, 0.6f, damaged ? Color{0.65f, 0.55f, 0.5f, 1} : Color::white());
        // Painted after the house and larger, 0.85 against 0.6, so it surrounds it.
        if (house && Alive(house->shieldGo.Get())) DrawBillboardArt(v, "shield", c, 0.85f);
        break;
      }
      case Item::Born: {
        const auto* go = static_cast<const engine::GameObject*>(it.what);
        const BornTransformItem* item = go->GetComponent<BornTransformItem>();
        // The marker that BornTransformItem::ShowPupple switches on is not drawn itself; it makes
        // this disc larger and more solid.
        const bool next = item && Alive(item->puppleGo.Get());
        const Color c = engine::PlaceholderArt::For(kBornArt).colour;
        v.FlatCircle(it.at + Vector3{0, 0.02f, 0}, next ? 0.42f : 0.32f, WithAlpha(c, next ? 0.95f : 0.6f));
        break;
      }
      case Item::Preview: {
        const auto* light = static_cast<const SweepLight*>(it.what);
        const Color c = engine::PlaceholderArt::For(kPreviewArt).colour;
        // The trail it has run so far, then the light itself.
        std::vector<Vector2> trail;
        // A negative curId is raised to 0 before the cast, which would otherwise turn it into a
        // huge count. With curId 3 and five points, points 0 to 2 are taken.
        const size_t passed = std::min(light->pointList.size(), static_cast<size_t>(std::max(0, light->curId)));
        for (size_t i = 0; i < passed; ++i) {
          Vector2 p;
          // A point off the picture is left out, and the line then joins its neighbours directly.
          if (v.Point(light->pointList[i] + Vector3{0, 0.05f, 0}, p)) trail.push_back(p);
        }
        Vector2 head;
        if (v.Point(it.at, head)) trail.push_back(head);
        // A trail of a single point draws no line.
        for (size_t i = 1; i < trail.size(); ++i) painter.Line(trail[i - 1], trail[i], 4.0f, WithAlpha(c, 0.6f));
        DrawBillboardArt(v, kPreviewArt, it.at, 0.22f);
        break;
      }
    }
  }
}

void BattleView::OnEnable() {
  // An id of 0 means no pass is registered, so enabling twice does not draw the battle twice. The
  // callback captures this object, so the pass has to be removed before the object goes away.
  if (passId_ == 0)
    passId_ = world().Get<engine::FrameRenderer>().AddWorldPass(
        [this](engine::Painter& painter, const engine::Camera& camera) { Draw(painter, camera); });
}

void BattleView::OnDisable() {
  if (passId_ == 0) return;
  // TryGet allows for a world without a renderer. The id is cleared in either case, so the next
  // OnEnable registers afresh.
  if (engine::FrameRenderer* renderer = world().TryGet<engine::FrameRenderer>()) renderer->RemoveWorldPass(passId_);
  passId_ = 0;
}

}  // namespace game
