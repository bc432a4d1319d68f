#pragma once
// Draws shapes and text on a Picture in screen coordinates (origin lower-left, y up); the
// painter flips y for Cairo. Clips and group opacity nest.
#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "engine/Rect.h"
#include "engine/TextAlign.h"

typedef struct _cairo cairo_t;

namespace engine {

class CairoLibrary;
class Picture;

/// A quad as UIRect world corners give it: lower-left, upper-left, upper-right, lower-right.
using Quad = std::array<Vector2, 4>;

class Painter {
 public:
  explicit Painter(Picture& picture);
  ~Painter();
  Painter(const Painter&) = delete;
  Painter& operator=(const Painter&) = delete;

  Picture& picture() { return picture_; }
  /// Fill the whole picture with c (ignores clips and group opacity).
  void Clear(Color c);
  void FillRect(Rect r, Color c);
  void FillQuad(const Quad& q, Color c);
  void FillPolygon(std::span<const Vector2> points, Color c);
  void StrokePolygon(std::span<const Vector2> points, float width, Color c);
  void FillCircle(Vector2 centre, float radius, Color c);
  void StrokeCircle(Vector2 centre, float radius, float width, Color c);
  void Line(Vector2 a, Vector2 b, float width, Color c);
  /// Draw UTF-8 text of pixelSize pixels in the box (a quad as UIRect gives it), placed by
  /// align. Lines break at line feeds and between words where a line is wider than the box;
  /// what still does not fit is shrunk to fit. Invalid UTF-8 bytes show as '?'.
  void Text(std::string_view utf8, const Quad& box, float pixelSize, Color c,
            TextAlign align = TextAlign::MiddleCenter);
  /// Return the width in pixels of utf8 at pixelSize (0 for an empty text).
  float TextWidth(std::string_view utf8, float pixelSize);

  /// Clip further drawing to the quad (intersected with the clips already pushed).
  void PushClip(const Quad& q);
  void PopClip();
  /// Multiply the opacity of further drawing by alpha until the matching PopAlpha.
  void PushAlpha(float alpha);
  void PopAlpha();
  /// Current group opacity (the product of the pushed alphas).
  float alpha() const { return alpha_; }

  /// Map further drawing: screen point p lands at ((p - origin) * scale) on the picture (a frame
  /// drawn at another size, or one camera's viewport filling the picture).
  void SetView(Vector2 origin, float sx, float sy);

 private:
  void SetColour(Color c);
  // Start a circle's path in picture space with its colour set; false when nothing would show.
  bool CirclePath(Vector2 centre, float radius, Color c);
  double InkWidth(const std::string& line);
  std::vector<std::string> WrapLines(const std::string& text, double width);
  void MoveTo(Vector2 p);
  void LineTo(Vector2 p);

  Picture& picture_;
  const CairoLibrary* lib_ = nullptr;  // set with cr_
  cairo_t* cr_ = nullptr;
  float alpha_ = 1.0f;
  std::vector<float> alphaStack_;
  int clipDepth_ = 0;
  Vector2 origin_{};
  float scaleX_ = 1.0f, scaleY_ = 1.0f;
};

}  // namespace engine
