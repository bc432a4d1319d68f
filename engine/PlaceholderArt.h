#pragma once
// The one place that turns a picture name (a sprite, a material, a kind) into placeholder art:
// a colour, a shape and a short label. Known names and prefixes come from a table; any other
// name gets a stable colour from a hash of the name. Real art can replace entries by name.
#include <string>
#include <string_view>

#include "engine/Math.h"
#include "engine/Painter.h"

namespace engine {

enum class ArtShape { Rect, RoundRect, Circle, Diamond, Triangle, Hexagon, Star, Cross, Arrow, Heart };

struct ArtStyle {
  Color colour;
  ArtShape shape = ArtShape::RoundRect;
  std::string label;  // a short label or an icon glyph; empty draws the shape only
};

class PlaceholderArt {
 public:
  /// Return the style for name (deterministic; the same name always gives the same style).
  static const ArtStyle& For(std::string_view name);
  /// Draw name's art filling quad (UIRect world corners), its colour multiplied by tint; without
  /// withLabel the shape only (a picture that carries its own text).
  static void Draw(Painter& painter, std::string_view name, const Quad& quad, Color tint,
                   bool withLabel = true);
  /// Draw a shape filling quad in colour c (used by Draw; shared with world passes).
  static void DrawShape(Painter& painter, ArtShape shape, const Quad& quad, Color c);
};

}  // namespace engine
