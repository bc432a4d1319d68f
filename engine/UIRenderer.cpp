#include "engine/UIRenderer.h"

#include <vector>

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Painter.h"
#include "engine/PlaceholderArt.h"
#include "engine/UICanvasGroup.h"
#include "engine/UIImage.h"
#include "engine/UIRawImage.h"
#include "engine/UIRaycaster.h"
#include "engine/UIRect.h"
#include "engine/UIRectMask.h"
#include "engine/UIText.h"
#include "engine/World.h"

namespace engine {
namespace {

Quad Corners(const UIRect& r) {
  const auto c = r.GetWorldCorners();
  return {Vector2{c[0].x, c[0].y}, Vector2{c[1].x, c[1].y}, Vector2{c[2].x, c[2].y},
          Vector2{c[3].x, c[3].y}};
}

// The active masks at or above go, outermost first: what hit-testing clips go's taps to.
void MasksOf(const GameObject& go, std::vector<const UIRect*>& out) {
  out.clear();
  for (const Transform* t = &go.transform(); t; t = t->parent()) {
    GameObject* g = t->gameObject();
    UIRectMask* m = g->GetComponent<UIRectMask>();
    if (!m || !m->isActiveAndEnabled()) continue;
    if (const UIRect* r = g->GetComponent<UIRect>()) out.insert(out.begin(), r);
  }
}

// Keeps the painter's clips equal to the current element's masks, sharing the common outer ones
// between neighbours in draw order (a list inside one scroll view clips once).
class ClipStack {
 public:
  explicit ClipStack(Painter& p) : painter_(p) {}
  ~ClipStack() { Set({}); }
  void Set(const std::vector<const UIRect*>& want) {
    size_t keep = 0;
    while (keep < pushed_.size() && keep < want.size() && pushed_[keep] == want[keep]) ++keep;
    while (pushed_.size() > keep) {
      painter_.PopClip();
      pushed_.pop_back();
    }
    for (size_t i = keep; i < want.size(); ++i) {
      painter_.PushClip(Corners(*want[i]));
      pushed_.push_back(want[i]);
    }
  }

 private:
  Painter& painter_;
  std::vector<const UIRect*> pushed_;
};

// A picture with a text of its own (a button's caption, a level's number) shows no placeholder
// label under that text.
bool HasTextChild(const GameObject& go) {
  for (const Transform* ch : go.transform().children()) {
    const UIText* t = ch->gameObject()->GetComponent<UIText>();
    if (t && t->isActiveAndEnabled() && !t->text.empty()) return true;
  }
  return false;
}

void DrawImage(Painter& painter, const UIImage& image, const Quad& q, Color c) {
  Quad shown = q;
  if (image.type == UIImage::Type::Filled) {
    // Filled from the left edge: the shown fraction of the width.
    const float f = image.fillAmount();
    if (f <= 0) return;
    shown[2] = q[1] + (q[2] - q[1]) * f;
    shown[3] = q[0] + (q[3] - q[0]) * f;
  }
  if (image.sprite.empty()) painter.FillQuad(shown, c);
  else PlaceholderArt::Draw(painter, image.sprite, shown, c, !HasTextChild(*image.gameObject()));
}

void DrawText(Painter& painter, const UIText& text, const UIRect& rect, const Quad& q, Color c) {
  if (text.text.empty() || text.fontSize <= 0) return;
  // Font size is in the rect's own units: scale it as the rect is scaled onto the screen.
  const float localHeight = rect.rect().height;
  const float screenHeight = (q[1] - q[0]).Magnitude();
  if (!(localHeight > 0) || !(screenHeight > 0)) return;
  painter.Text(text.text, q, static_cast<float>(text.fontSize) * screenHeight / localHeight, c,
               text.alignment);
}

}  // namespace

void UIRenderer::RenderAll(World& world, Painter& painter) {
  ClipStack clips(painter);
  std::vector<const UIRect*> masks;
  for (UIGraphic* g : UIRaycaster::DrawOrder(world)) {
    const float alpha = g->EffectiveAlpha();
    if (alpha <= 0) continue;
    const UIRect* rect = g->rect();
    if (!rect) continue;
    MasksOf(*g->gameObject(), masks);
    clips.Set(masks);
    const Quad q = Corners(*rect);
    Color c = g->color;
    c.a = alpha;
    if (auto* image = dynamic_cast<UIImage*>(g)) {
      DrawImage(painter, *image, q, c);
    } else if (auto* raw = dynamic_cast<UIRawImage*>(g)) {
      if (raw->texture.empty()) painter.FillQuad(q, c);
      else PlaceholderArt::Draw(painter, raw->texture, q, c);
    } else if (auto* text = dynamic_cast<UIText*>(g)) {
      DrawText(painter, *text, *rect, q, c);
    }
  }
}

}  // namespace engine
