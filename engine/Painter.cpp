/*
 * Turns shapes and text given in y-up screen coordinates into Cairo calls on a picture's surface.
 * Polygon and line points pass through MoveTo and LineTo, which apply the view, flip y and limit
 * the range; circles and text do their own mapping. Shapes check their input, build a path, set
 * the colour and then fill or stroke, which also empties the path for the next call. Clips live on
 * Cairo's save stack and opacity on alphaStack_, so the two nest independently.
 */
#include "engine/Painter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "engine/CairoLibrary.h"
#include "engine/Picture.h"

namespace engine {
namespace {

constexpr const char* kFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// The one text face, loaded from the font file on the first text drawn (no font scan at start).
cairo_font_face_t* TextFace(const CairoLibrary& cairo) {
  // Built once per process, and a failed load is kept too: later calls get null again without
  // retrying, and text is then skipped.
  static cairo_font_face_t* face = [&cairo] {
    FT_Library lib = nullptr;
    FT_Face ft = nullptr;
    if (cairo.FT_Init_FreeType(&lib) == 0 && cairo.FT_New_Face(lib, kFontFile, 0, &ft) == 0)
      return cairo.cairo_ft_font_face_create_for_ft_face(ft, 0);
    return static_cast<cairo_font_face_t*>(nullptr);
  }();
  return face;
}

// Cairo stops drawing for good after invalid UTF-8: replace every bad byte with '?'.
std::string ValidUtf8(std::string_view in) {
  std::string out;
  out.reserve(in.size());
  size_t i = 0;
  while (i < in.size()) {
    const unsigned char c = static_cast<unsigned char>(in[i]);
    // The lead byte gives the length: 0xC3 >> 5 is 6, so 2 bytes; a stray continuation byte such
    // as 0xA9 gives 0 and is bad.
    size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    // A zero byte counts as bad because the result goes to Cairo as a C string, which would end
    // there.
    bool ok = n > 0 && i + n <= in.size() && c != 0;
    for (size_t k = 1; ok && k < n; ++k) ok = (static_cast<unsigned char>(in[i + k]) >> 6) == 2;
    if (ok && n > 1) {
      // No overlong forms, surrogates or values past U+10FFFF.
      uint32_t cp = c & (0x7f >> n);
      for (size_t k = 1; k < n; ++k) cp = cp << 6 | (static_cast<unsigned char>(in[i + k]) & 0x3f);
      const uint32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
      ok = cp >= least[n] && cp <= 0x10ffff && !(cp >= 0xd800 && cp <= 0xdfff);
    }
    if (!ok) {
      out.push_back('?');
      ++i;
      continue;
    }
    out.append(in.substr(i, n));
    i += n;
  }
  return out;
}

// std::clamp would pass NaN through; here NaN and both infinities become 0.
float Clamp01(float v) { return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f; }
bool Finite(Vector2 p) { return std::isfinite(p.x) && std::isfinite(p.y); }

}  // namespace

// A picture without a surface (no drawing library) gets no context: every call draws nothing.
Painter::Painter(Picture& picture) : picture_(picture) {
  if (!picture.surface()) return;
  lib_ = CairoLibrary::Get();
  cr_ = lib_->cairo_create(picture.surface());
  lib_->cairo_set_antialias(cr_, CAIRO_ANTIALIAS_GOOD);
}

Painter::~Painter() {
  if (!cr_) return;
  while (clipDepth_ > 0) PopClip();
  lib_->cairo_destroy(cr_);
}

// A bad origin or scale falls back to the identity value for that part alone. Clips already pushed
// keep their place, since Cairo holds them in picture pixels.
void Painter::SetView(Vector2 origin, float sx, float sy) {
  origin_ = Finite(origin) ? origin : Vector2{};
  scaleX_ = std::isfinite(sx) && sx > 0 ? sx : 1.0f;
  scaleY_ = std::isfinite(sy) && sy > 0 ? sy : 1.0f;
}

void Painter::SetColour(Color c) {
  lib_->cairo_set_source_rgba(cr_, Clamp01(c.r), Clamp01(c.g), Clamp01(c.b), Clamp01(c.a) * alpha_);
}

// Cairo keeps coordinates in 24.8 fixed point: a point projected from near a camera's plane can
// be far past that, so points are held within a million pixels (all of it off the picture).
static double Held(double v) { return std::clamp(v, -1e6, 1e6); }

// With origin (100, 50), scale 2 and a 600 high picture, (110, 60) lands at (20, 580).
void Painter::MoveTo(Vector2 p) {
  lib_->cairo_move_to(cr_, Held((p.x - origin_.x) * scaleX_),
                Held(picture_.height() - (p.y - origin_.y) * scaleY_));
}

void Painter::LineTo(Vector2 p) {
  lib_->cairo_line_to(cr_, Held((p.x - origin_.x) * scaleX_),
                Held(picture_.height() - (p.y - origin_.y) * scaleY_));
}

void Painter::Clear(Color c) {
  if (!cr_) return;
  lib_->cairo_save(cr_);
  lib_->cairo_reset_clip(cr_);
  // SOURCE replaces pixels instead of blending, so a translucent c also wipes what was there; the
  // save and restore bring back the clip and operator.
  lib_->cairo_set_operator(cr_, CAIRO_OPERATOR_SOURCE);
  lib_->cairo_set_source_rgba(cr_, Clamp01(c.r), Clamp01(c.g), Clamp01(c.b), Clamp01(c.a));
  lib_->cairo_paint(cr_);
  lib_->cairo_restore(cr_);
}

void Painter::FillRect(Rect r, Color c) {
  FillQuad({Vector2{r.xMin(), r.yMin()}, Vector2{r.xMin(), r.yMax()}, Vector2{r.xMax(), r.yMax()},
            Vector2{r.xMax(), r.yMin()}},
           c);
}

void Painter::FillQuad(const Quad& q, Color c) { FillPolygon(q, c); }

void Painter::FillPolygon(std::span<const Vector2> points, Color c) {
  if (!cr_) return;
  if (points.size() < 3 || c.a <= 0 || alpha_ <= 0) return;
  // Checked before the first MoveTo, so a rejected polygon leaves no half-built path for the next
  // call to draw.
  if (!std::all_of(points.begin(), points.end(), Finite)) return;
  MoveTo(points[0]);
  for (size_t i = 1; i < points.size(); ++i) LineTo(points[i]);
  lib_->cairo_close_path(cr_);
  SetColour(c);
  lib_->cairo_fill(cr_);
}

void Painter::StrokePolygon(std::span<const Vector2> points, float width, Color c) {
  if (!cr_) return;
  if (points.size() < 2 || c.a <= 0 || alpha_ <= 0 || !(width > 0)) return;
  if (!std::all_of(points.begin(), points.end(), Finite)) return;
  MoveTo(points[0]);
  for (size_t i = 1; i < points.size(); ++i) LineTo(points[i]);
  if (points.size() > 2) lib_->cairo_close_path(cr_);
  SetColour(c);
  lib_->cairo_set_line_width(cr_, width * scaleX_);
  lib_->cairo_stroke(cr_);
}

// On success the path is left pending, and the caller must fill or stroke it at once.
bool Painter::CirclePath(Vector2 centre, float radius, Color c) {
  if (!cr_) return false;
  if (!(radius > 0) || !Finite(centre) || c.a <= 0 || alpha_ <= 0) return false;
  // The centre bypasses Held, so a circle too far out or too large is dropped whole.
  if (std::fabs(centre.x) > 1e6f || std::fabs(centre.y) > 1e6f || radius > 1e6f) return false;
  // cairo_arc would otherwise draw a line from any current point to the start of the circle.
  lib_->cairo_new_path(cr_);
  // The scale applies only while the path is built: uneven scales give an ellipse, yet after the
  // restore the pen has the same width all round.
  lib_->cairo_save(cr_);
  lib_->cairo_translate(cr_, (centre.x - origin_.x) * scaleX_, picture_.height() - (centre.y - origin_.y) * scaleY_);
  lib_->cairo_scale(cr_, scaleX_, scaleY_);
  lib_->cairo_arc(cr_, 0, 0, radius, 0, 2 * M_PI);
  lib_->cairo_restore(cr_);
  SetColour(c);
  return true;
}

void Painter::FillCircle(Vector2 centre, float radius, Color c) {
  if (CirclePath(centre, radius, c)) lib_->cairo_fill(cr_);
}

void Painter::StrokeCircle(Vector2 centre, float radius, float width, Color c) {
  if (!(width > 0) || !CirclePath(centre, radius, c)) return;
  lib_->cairo_set_line_width(cr_, width * scaleX_);
  lib_->cairo_stroke(cr_);
}

void Painter::Line(Vector2 a, Vector2 b, float width, Color c) {
  if (!cr_) return;
  if (!(width > 0) || !Finite(a) || !Finite(b) || c.a <= 0 || alpha_ <= 0) return;
  MoveTo(a);
  LineTo(b);
  SetColour(c);
  lib_->cairo_set_line_width(cr_, width * scaleX_);
  lib_->cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
  lib_->cairo_stroke(cr_);
  // The cap persists in the context, so it goes back to butt for the other strokes.
  lib_->cairo_set_line_cap(cr_, CAIRO_LINE_CAP_BUTT);
}

float Painter::TextWidth(std::string_view utf8, float pixelSize) {
  if (!cr_) return 0;
  if (utf8.empty() || !(pixelSize > 0)) return 0;
  cairo_font_face_t* face = TextFace(*lib_);
  if (!face) return 0;
  const std::string s = ValidUtf8(utf8);
  lib_->cairo_set_font_face(cr_, face);
  lib_->cairo_set_font_size(cr_, pixelSize);
  cairo_text_extents_t ext;
  lib_->cairo_text_extents(cr_, s.c_str(), &ext);
  return static_cast<float>(ext.x_advance);
}

void Painter::Text(std::string_view utf8, const Quad& box, float pixelSize, Color c,
                   TextAlign align) {
  if (!cr_) return;
  if (utf8.empty() || !(pixelSize > 0) || c.a <= 0 || alpha_ <= 0) return;
  if (!std::all_of(box.begin(), box.end(), Finite)) return;
  cairo_font_face_t* face = TextFace(*lib_);
  if (!face) return;
  const Rect area = Rect::Around(box);
  // Device pixels from here on.
  const double left = (area.xMin() - origin_.x) * scaleX_, right = (area.xMax() - origin_.x) * scaleX_;
  const double top = picture_.height() - (area.yMax() - origin_.y) * scaleY_;
  const double bottom = picture_.height() - (area.yMin() - origin_.y) * scaleY_;
  const double boxWidth = right - left, boxHeight = bottom - top;
  // Text stays inside its box (it is shrunk to fit), so a box off the picture draws nothing.
  if (right < 0 || bottom < 0 || left > picture_.width() || top > picture_.height()) return;
  double size = pixelSize * scaleY_;
  const std::string text = ValidUtf8(utf8);
  lib_->cairo_set_font_face(cr_, face);

  // Lines break at line feeds and, where a line is wider than the box, between words. What
  // still does not fit (a long word, too many lines) is shrunk to fit rather than spill out;
  // glyph widths do not scale exactly, so measure again after each step.
  std::vector<std::string> lines;
  double widest = 0;
  cairo_font_extents_t fe{};
  auto layout = [&] {
    lib_->cairo_set_font_size(cr_, size);
    lib_->cairo_font_extents(cr_, &fe);
    lines = WrapLines(text, boxWidth);
    widest = 0;
    for (const std::string& l : lines) widest = std::max(widest, InkWidth(l));
  };
  auto blockHeight = [&] {
    // Three lines with height 20, ascent 15 and descent 5 take 2 * 20 + 15 + 5 = 60.
    return static_cast<double>(lines.size() - 1) * fe.height + fe.ascent + fe.descent;
  };
  layout();
  // At most four shrinks; a box without width or height would give a zero factor and is left
  // alone.
  for (int i = 0; i < 4 && boxWidth > 0 && boxHeight > 0; ++i) {
    const double fit = std::min(boxWidth / std::max(widest, 1e-3), boxHeight / blockHeight());
    if (fit >= 1) break;
    // Text 200 wide in a 100 wide box gives fit 0.5, so size 20 drops to 9.8; the extra 2% absorbs
    // uneven glyph scaling.
    size *= fit * 0.98;
    layout();
  }
  int a = static_cast<int>(align);
  if (a < 0 || a > 8) a = static_cast<int>(TextAlign::MiddleCenter);  // a bad value from a template
  const int col = a % 3, row = a / 3;  // col: left, centre, right; row: upper, middle, lower
  // Cairo places text by its baseline, hence the added ascent: a 60 high block with ascent 15,
  // centred between 100 and 200, starts at 150 - 30 + 15 = 135.
  double baseline;  // of the first line
  if (row == 0) baseline = top + fe.ascent;
  else if (row == 2) baseline = bottom - blockHeight() + fe.ascent;
  else baseline = (top + bottom) / 2 - blockHeight() / 2 + fe.ascent;
  SetColour(c);
  for (const std::string& line : lines) {
    cairo_text_extents_t ext;
    lib_->cairo_text_extents(cr_, line.c_str(), &ext);
    double x = left;
    if (col == 1) x = (left + right - ext.x_advance) / 2;
    if (col == 2) x = right - ext.x_advance;
    lib_->cairo_move_to(cr_, x, baseline);
    lib_->cairo_show_text(cr_, line.c_str());
    baseline += fe.height;
  }
  // Showing text leaves a current point, which is dropped so the next shape starts from an empty
  // path.
  lib_->cairo_new_path(cr_);
}

double Painter::InkWidth(const std::string& line) {
  if (line.empty()) return 0;
  cairo_text_extents_t ext;
  lib_->cairo_text_extents(cr_, line.c_str(), &ext);
  return std::max(ext.x_advance, ext.x_bearing + ext.width);
}

// Measures with the font size now set on the context, so layout sets it first. Yields at least one
// line, even for empty text, which blockHeight relies on when it subtracts 1.
std::vector<std::string> Painter::WrapLines(const std::string& text, double width) {
  std::vector<std::string> out;
  size_t start = 0;
  // Using <= rather than < lets a trailing line feed produce a final empty line.
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string para = text.substr(start, end - start);
    if (!para.empty() && para.back() == '\r') para.pop_back();
    if (width <= 0 || InkWidth(para) <= width) {
      out.push_back(std::move(para));
    } else {
      // Greedy: as many words on a line as fit; a word alone on its line may be too wide.
      std::string line;
      size_t at = 0;
      while (at < para.size()) {
        size_t sp = para.find(' ', at);
        if (sp == std::string::npos) sp = para.size();
        const std::string word = para.substr(at, sp - at);
        const std::string joined = line.empty() ? word : line + " " + word;
        // The first word is taken unmeasured, so no empty line precedes a long word; later, a
        // joined width of 120 in a box of 100 ends the line and the word opens the next.
        if (!line.empty() && InkWidth(joined) > width) {
          out.push_back(std::move(line));
          line = word;
        } else {
          line = joined;
        }
        at = sp + 1;
      }
      out.push_back(std::move(line));
    }
    start = end + 1;
  }
  return out;
}

void Painter::PushClip(const Quad& q) {
  if (!cr_) return;
  lib_->cairo_save(cr_);
  ++clipDepth_;
  if (!std::all_of(q.begin(), q.end(), Finite)) {
    lib_->cairo_rectangle(cr_, 0, 0, 0, 0);  // a broken mask shows nothing
  } else {
    MoveTo(q[0]);
    for (size_t i = 1; i < q.size(); ++i) LineTo(q[i]);
    lib_->cairo_close_path(cr_);
  }
  lib_->cairo_clip(cr_);
}

void Painter::PopClip() {
  // An extra pop is ignored: cairo_restore without a save would put the context into a lasting
  // error state.
  if (clipDepth_ == 0) return;
  --clipDepth_;
  lib_->cairo_restore(cr_);
}

void Painter::PushAlpha(float alpha) {
  // The old value is saved rather than divided back out, which would fail after a push of 0.
  alphaStack_.push_back(alpha_);
  alpha_ *= Clamp01(alpha);
}

void Painter::PopAlpha() {
  if (alphaStack_.empty()) return;
  alpha_ = alphaStack_.back();
  alphaStack_.pop_back();
}

}  // namespace engine
