#pragma once
// LineRenderer: a polyline (points, widths, colours) drawn with the renderer's material. Points
// are set by index within positionCount; an index out of range is refused, not written.
#include <vector>

#include "engine/Math.h"
#include "engine/Renderer.h"

namespace engine {

class LineRenderer : public Behaviour<LineRenderer, Renderer> {
 public:
  /// Largest number of points a line takes (a bad count from data cannot allocate without end).
  static constexpr int kMaxPositions = 65536;

  LineRenderer() : Behaviour<LineRenderer, Renderer>(RendererKind::Line) {}

  /// Return the number of points.
  int positionCount() const { return static_cast<int>(points_.size()); }
  /// Resize the point list (new points at the origin); clamped to [0, kMaxPositions].
  void SetPositionCount(int n);
  /// Set point i; false (and nothing written) when i is out of range.
  bool SetPosition(int i, Vector3 p);
  /// Return point i, or the origin when i is out of range.
  Vector3 GetPosition(int i) const;
  /// Replace every point (at most kMaxPositions are kept).
  void SetPositions(const std::vector<Vector3>& points);
  /// Return every point.
  const std::vector<Vector3>& positions() const { return points_; }

  /// Return the width at the first and at the last point.
  float startWidth() const { return startWidth_; }
  float endWidth() const { return endWidth_; }
  /// Set both widths (negative reads as 0).
  void SetWidth(float w) { SetWidths(w, w); }
  /// Set the widths at the first and last point (negative reads as 0).
  void SetWidths(float start, float end);
  /// Return the colour at the first and at the last point.
  Color startColor() const { return startColor_; }
  Color endColor() const { return endColor_; }
  /// Set both colours.
  void SetColor(Color c) { SetColors(c, c); }
  /// Set the colours at the first and last point.
  void SetColors(Color start, Color end);
  /// True when points are world positions, false when local to the object.
  bool useWorldSpace() const { return useWorldSpace_; }
  void SetUseWorldSpace(bool on) { useWorldSpace_ = on; }
  /// True when the last point joins back to the first.
  bool loop() const { return loop_; }
  void SetLoop(bool on) { loop_ = on; }

  void VisitFields(FieldVisitor& v) override;

 private:
  std::vector<Vector3> points_;
  float startWidth_ = 0.1f;
  float endWidth_ = 0.1f;
  Color startColor_ = Color::white();
  Color endColor_ = Color::white();
  bool useWorldSpace_ = true;
  bool loop_ = false;
};

}  // namespace engine
