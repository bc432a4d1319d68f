/*
 * Turns a picture name into a simple coloured shape with an optional short label, and draws it
 * into a quad. Draw gets the style through For, which keeps one per name in a cache and has
 * MakeStyle build it on the first request. MakeStyle starts from a hashed colour and a label cut
 * from the name, lets a table of known words replace both, and lets a colour word in the name
 * override the colour. DrawShape places its outlines in the quad's own (u, v) coordinates, so a
 * shape stretches and turns with its quad.
 */
#include "engine/PlaceholderArt.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {
namespace {

// A known word in a picture name and the art it stands for. The first entry whose key occurs
// in the (lower-cased) name wins, so the more specific keys come first.
struct KnownArt {
  // Must be lower case, since it is searched for in the lower-cased name. It matches anywhere, not
  // just at word borders: "pow" also matches "power".
  const char* key;
  // Replaces the fallback style as a whole. An empty label here means no text is drawn, not that
  // one is made from the name.
  ArtStyle style;
};

// Channels are given as 0..255 and scaled to 0..1, while alpha is already 0..1 and passes through
// unchanged.
constexpr Color Rgb(int r, int g, int b, float a = 1.0f) { return {r / 255.0f, g / 255.0f, b / 255.0f, a}; }

// Built on the first call and shared from then on. Order is part of the data: a key that contains
// another key has to stand above it. "springboard" comes before "board", for instance; the other
// way round it would be drawn as a dark panel without a label.
const std::vector<KnownArt>& KnownTable() {
  static const std::vector<KnownArt> table = {
      // the battle world: ground pieces and their marks (exact names, before the words below)
      {"ground_floor", {Rgb(118, 172, 82), ArtShape::Rect, ""}},
      {"ground_wall", {Rgb(146, 128, 112), ArtShape::Rect, ""}},
      {"ground_water", {Rgb(58, 136, 214), ArtShape::Rect, ""}},
      {"ground_lava", {Rgb(232, 92, 34), ArtShape::Rect, ""}},
      {"ground_hole", {Rgb(36, 30, 32), ArtShape::Rect, ""}},
      {"ground_notrap", {Rgb(196, 58, 48), ArtShape::Cross, ""}},
      {"ground_highlight", {Rgb(255, 240, 120, 0.55f), ArtShape::Rect, ""}},
      {"ground_sliding", {Rgb(250, 250, 250), ArtShape::Arrow, ""}},
      {"trap_range", {Rgb(255, 128, 64, 0.32f), ArtShape::Rect, ""}},
      {"born_point", {Rgb(172, 84, 220), ArtShape::Circle, ""}},
      {"wave_preview", {Rgb(255, 248, 176), ArtShape::Star, ""}},
      // enemy kinds (all are chickens: the kind decides)
      {"chicken_normal", {Rgb(250, 246, 235), ArtShape::Circle, ""}},
      {"chicken_fast", {Rgb(255, 226, 120), ArtShape::Triangle, ""}},
      {"chicken_fat", {Rgb(238, 196, 164), ArtShape::Circle, ""}},
      {"chicken_fly", {Rgb(170, 218, 255), ArtShape::Diamond, ""}},
      {"chicken_boom", {Rgb(72, 72, 80), ArtShape::Circle, "!"}},
      {"chicken_gold", {Rgb(255, 204, 40), ArtShape::Circle, "$"}},
      {"chicken_jump", {Rgb(150, 228, 150), ArtShape::Triangle, ""}},
      {"chicken_summon", {Rgb(200, 150, 255), ArtShape::Hexagon, ""}},
      {"chicken_chick", {Rgb(255, 238, 100), ArtShape::Circle, ""}},
      {"chicken_car", {Rgb(220, 72, 72), ArtShape::Rect, ""}},
      {"chicken_boss", {Rgb(200, 40, 60), ArtShape::Circle, "\u2620"}},
      {"chicken_totemhp", {Rgb(90, 200, 110), ArtShape::Hexagon, "+"}},
      {"chicken_totemspeed", {Rgb(90, 160, 240), ArtShape::Hexagon, "\u00bb"}},
      // enemy status marks
      {"status_frozen", {Rgb(200, 240, 255), ArtShape::Diamond, ""}},
      {"status_burn", {Rgb(255, 120, 30), ArtShape::Triangle, ""}},
      {"status_slow", {Rgb(110, 160, 255), ArtShape::Circle, ""}},
      {"status_stun", {Rgb(255, 230, 60), ArtShape::Star, ""}},
      {"status_dread", {Rgb(150, 80, 200), ArtShape::Circle, ""}},
      {"status_held", {Rgb(150, 100, 60), ArtShape::Rect, ""}},
      {"status_bleed", {Rgb(200, 20, 40), ArtShape::Heart, ""}},
      {"status_shock", {Rgb(255, 255, 130), ArtShape::Star, ""}},
      // trap and prop kinds whose names hold a word of the table below
      {"boxingglove", {Rgb(228, 72, 72), ArtShape::RoundRect, "BG"}},
      {"goldfactory", {Rgb(236, 186, 40), ArtShape::RoundRect, "GF"}},
      {"jokerbox", {Rgb(172, 92, 204), ArtShape::RoundRect, "JB"}},
      {"springboard", {Rgb(110, 200, 120), ArtShape::RoundRect, "SB"}},
      {"enemyhouse", {Rgb(120, 72, 44), ArtShape::Hexagon, "EH"}},
      // bars and their backgrounds first: "enemy_hp_fill" is a bar, not a heart
      {"hp_white", {Rgb(255, 255, 255), ArtShape::Rect, ""}},
      {"hp_fill", {Rgb(226, 52, 44), ArtShape::Rect, ""}},
      {"hp_bg", {Rgb(40, 24, 24), ArtShape::Rect, ""}},
      {"house_hp", {Rgb(92, 200, 80), ArtShape::Rect, ""}},
      {"bar_bg", {Rgb(36, 36, 44), ArtShape::Rect, ""}},
      {"progress_bg", {Rgb(36, 36, 44), ArtShape::Rect, ""}},
      {"loading_bar", {Rgb(250, 200, 60), ArtShape::Rect, ""}},
      {"fill", {Rgb(120, 210, 80), ArtShape::Rect, ""}},
      {"slider", {Rgb(70, 70, 84), ArtShape::RoundRect, ""}},
      // backgrounds and chrome
      {"main_bg", {Rgb(58, 96, 70), ArtShape::Rect, ""}},
      {"loading_bg", {Rgb(52, 92, 60), ArtShape::Rect, ""}},
      {"panel", {Rgb(44, 52, 72, 0.92f), ArtShape::RoundRect, ""}},
      {"board", {Rgb(44, 52, 72, 0.92f), ArtShape::RoundRect, ""}},
      {"menu_select", {Rgb(255, 214, 90), ArtShape::RoundRect, ""}},
      {"menu_btn", {Rgb(46, 120, 110), ArtShape::RoundRect, ""}},
      {"select", {Rgb(255, 214, 90, 0.8f), ArtShape::RoundRect, ""}},
      {"tab_open", {Rgb(76, 175, 80), ArtShape::RoundRect, ""}},
      {"tab_close", {Rgb(90, 96, 110), ArtShape::RoundRect, ""}},
      {"mask", {Rgb(0, 0, 0, 0.55f), ArtShape::Rect, ""}},  // a dimming cover
      {"slot", {Rgb(60, 62, 84, 0.75f), ArtShape::RoundRect, ""}},
      {"finger", {Rgb(255, 240, 200), ArtShape::Circle, "\u261b"}},
      {"setting", {Rgb(120, 130, 150), ArtShape::Circle, "\u2699"}},
      {"hud_wave", {Rgb(230, 90, 150), ArtShape::RoundRect, "\u2691"}},
      {"skill_ring", {Rgb(255, 214, 90, 0.7f), ArtShape::Circle, ""}},
      {"skill", {Rgb(150, 110, 230), ArtShape::Circle, "\u2726"}},
      // currencies and counters
      {"coupon", {Rgb(240, 120, 180), ArtShape::RoundRect, "%"}},
      {"diamond", {Rgb(80, 210, 255), ArtShape::Diamond, ""}},
      {"gem", {Rgb(80, 210, 255), ArtShape::Diamond, ""}},
      {"coin", {Rgb(255, 204, 40), ArtShape::Circle, "$"}},
      {"gold", {Rgb(255, 204, 40), ArtShape::Circle, "$"}},
      {"stamina", {Rgb(110, 220, 80), ArtShape::Circle, "\u26a1"}},
      {"pow", {Rgb(110, 220, 80), ArtShape::Circle, "\u26a1"}},
      {"thunder", {Rgb(255, 230, 60), ArtShape::Star, "\u26a1"}},
      {"heart", {Rgb(230, 60, 80), ArtShape::Heart, ""}},
      {"star", {Rgb(255, 214, 0), ArtShape::Star, ""}},
      {"lock", {Rgb(120, 120, 130), ArtShape::RoundRect, "\u2612"}},
      {"box_close", {Rgb(110, 84, 60), ArtShape::RoundRect, "\u25a3"}},
      {"box_unpass", {Rgb(110, 110, 120), ArtShape::RoundRect, ""}},
      {"box_hint", {Rgb(255, 220, 80), ArtShape::Circle, "!"}},
      {"box_point", {Rgb(255, 220, 80), ArtShape::Circle, ""}},
      {"point", {Rgb(255, 220, 80), ArtShape::Circle, ""}},
      {"chest", {Rgb(170, 110, 50), ArtShape::RoundRect, "\u25a3"}},
      {"box", {Rgb(170, 110, 50), ArtShape::RoundRect, "\u25a3"}},
      {"close", {Rgb(210, 60, 50), ArtShape::Circle, "\u2715"}},
      // directions
      {"turn_left", {Rgb(90, 150, 230), ArtShape::Circle, "\u21ba"}},
      {"turn_right", {Rgb(90, 150, 230), ArtShape::Circle, "\u21bb"}},
      {"left", {Rgb(90, 150, 230), ArtShape::RoundRect, "\u25c0"}},
      {"right", {Rgb(90, 150, 230), ArtShape::RoundRect, "\u25b6"}},
      {"_up", {Rgb(90, 150, 230), ArtShape::RoundRect, "\u25b2"}},
      {"down", {Rgb(90, 150, 230), ArtShape::RoundRect, "\u25bc"}},
      {"forward", {Rgb(90, 150, 230), ArtShape::RoundRect, "\u25b2"}},
      {"back", {Rgb(90, 150, 230), ArtShape::RoundRect, "\u21a9"}},
      {"arrow", {Rgb(250, 250, 250), ArtShape::Arrow, ""}},
      {"button", {Rgb(76, 175, 80), ArtShape::RoundRect, ""}},
      {"btn", {Rgb(76, 175, 80), ArtShape::RoundRect, ""}},
      {"_bg", {Rgb(56, 60, 76), ArtShape::Rect, ""}},
      {"bg_", {Rgb(56, 60, 76), ArtShape::Rect, ""}},
      {"frame", {Rgb(200, 200, 210), ArtShape::RoundRect, ""}},
      // things in the game
      {"card", {Rgb(245, 232, 200), ArtShape::RoundRect, "\u2660"}},
      {"chicken", {Rgb(250, 246, 235), ArtShape::Circle, ""}},
      {"boss", {Rgb(200, 40, 60), ArtShape::Circle, "\u2620"}},
      {"house", {Rgb(190, 90, 60), ArtShape::Triangle, ""}},
      {"shield", {Rgb(90, 170, 255, 0.6f), ArtShape::Circle, ""}},
  };
  return table;
}

// A colour named in a picture name ("card_bg_blue") wins over the table's: qualities and teams
// are told apart by it.
struct ColourWord {
  // Found as a substring of the lower-cased name, like the table's keys, so it must be lower case
  // too.
  const char* word;
  Color colour;
};
// Array order decides when a name holds two of these words, not their order in the name:
// "red_white" comes out white.
constexpr ColourWord kColourWords[] = {
    {"white", Rgb(236, 236, 240)}, {"blue", Rgb(70, 130, 230)},  {"purple", Rgb(160, 90, 210)},
    {"orange", Rgb(245, 150, 40)}, {"green", Rgb(80, 190, 90)},  {"red", Rgb(220, 60, 50)},
    {"yellow", Rgb(250, 220, 60)}, {"special", Rgb(230, 80, 160)},
};

// The 32-bit FNV-1a hash. It depends on the bytes alone, so an unknown name keeps its colour from
// run to run, which std::hash does not promise. Reading bytes as unsigned keeps those above 0x7f
// from being sign-extended, and the multiplication wraps by design.
uint32_t Fnv1a(std::string_view s) {
  uint32_t h = 2166136261u;
  for (unsigned char c : s) {
    h ^= c;
    h *= 16777619u;
  }
  return h;
}

// A readable colour from a hash: any hue, middling saturation, bright enough for dark text.
Color HashColour(uint32_t h) {
  // Hue, saturation and brightness use different parts of the hash so that they vary separately.
  // The ranges are hue 0..359, saturation 0.45..0.64 and brightness 0.72..0.89.
  const float hue = static_cast<float>(h % 360u);
  const float s = 0.45f + static_cast<float>((h >> 9) % 20u) / 100.0f;
  const float v = 0.72f + static_cast<float>((h >> 17) % 18u) / 100.0f;
  // The usual HSV to RGB conversion: c is the spread between the strongest and weakest channel, x
  // the middle channel and m the amount added to all three. Hue 90, s 0.5 and v 0.8 give c = 0.4,
  // x = 0.2, m = 0.4, and sector 1 yields (0.6, 0.8, 0.4).
  const float c = v * s;
  const float x = c * (1 - std::fabs(std::fmod(hue / 60.0f, 2.0f) - 1));
  const float m = v - c;
  float r = 0, g = 0, b = 0;
  switch (static_cast<int>(hue / 60.0f)) {
    case 0: r = c; g = x; break;
    case 1: r = x; g = c; break;
    case 2: g = c; b = x; break;
    case 3: g = x; b = c; break;
    case 4: r = x; b = c; break;
    default: r = c; b = x; break;
  }
  return {r + m, g + m, b + m, 1};
}

// A short label from the name's words ("icon_fire_trap" -> "FT", "saw" -> "Saw").
std::string ShortLabel(std::string_view name) {
  // Words that say what kind of picture it is rather than what it shows. They are compared in
  // lower case and as whole words, so "Icon" is dropped but "icons" is kept. Adjust the array size
  // when adding one.
  static const std::array<std::string_view, 12> kNoise = {
      "icon", "img", "sprite", "fly", "ui", "little", "big", "small", "menu", "label", "btn", "bg"};
  std::vector<std::string> words;
  std::string cur;
  // Ends the current word: it is kept in its original case unless it is empty, as between two
  // separators in a row, or a noise word. cur is cleared either way, ready for the next word.
  auto flush = [&] {
    std::string lower = cur;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (!cur.empty() && std::find(kNoise.begin(), kNoise.end(), lower) == kNoise.end())
      words.push_back(cur);
    cur.clear();
  };
  for (size_t i = 0; i < name.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(name[i]);
    // Digits count as part of a word, so "trap2" is a single word.
    if (!std::isalnum(c)) {
      flush();
      continue;
    }
    // A capital after a small letter starts a word ("FlyGold" -> Fly, Gold).
    if (std::isupper(c) && i > 0 && std::islower(static_cast<unsigned char>(name[i - 1]))) flush();
    // Capitals in a row stay together: "HPBar" is one word and gives "HPB".
    cur.push_back(static_cast<char>(c));
  }
  // The last word has no separator after it, so it is closed here.
  flush();
  // A name made of noise words alone, such as "menu_btn", gets no label. Past this point each
  // stored word has at least one character, which the indexing below relies on.
  if (words.empty()) return {};
  if (words.size() == 1) {
    // Just the first letter is raised and the rest keep their case. "FlyGold" loses "Fly" as noise
    // and becomes "Gol".
    std::string w = words[0].substr(0, 3);
    w[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(w[0])));
    return w;
  }
  std::string out;
  for (size_t i = 0; i < words.size() && out.size() < 3; ++i)
    out.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(words[i][0]))));
  return out;
}

// Builds a style in three layers, each overriding the one before: fallback, known word, colour
// word. For "card_bg_blue" the key "_bg" is reached before "card", which gives a dark Rect without
// a label, and "blue" then recolours it.
ArtStyle MakeStyle(std::string_view name) {
  std::string lower(name);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  // The hash takes the name with its case, unlike the two searches below, so "Saw" and "saw" may
  // differ in their fallback colour.
  ArtStyle style{HashColour(Fnv1a(name)), ArtShape::RoundRect, ShortLabel(name)};
  for (const KnownArt& k : KnownTable())
    if (lower.find(k.key) != std::string::npos) {
      style = k.style;
      break;
    }
  for (const ColourWord& w : kColourWords)
    if (lower.find(w.word) != std::string::npos) {
      // Alpha stays that of the style, so a see-through piece remains see-through: "mask_blue" is
      // blue at 0.55.
      style.colour = Color{w.colour.r, w.colour.g, w.colour.b, style.colour.a};
      break;
    }
  return style;
}

Vector2 Lerp(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }

// A point of the quad at (u, v) in 0..1 (u along the bottom edge, v up the side).
Vector2 At(const Quad& q, float u, float v) {
  return Lerp(Lerp(q[0], q[3], u), Lerp(q[1], q[2], u), v);
}

Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// Dark text on light art, light text on dark art.
Color LabelColour(Color c) {
  // Weighted by how bright the eye sees each channel. The coin colour (255, 204, 40) gives about
  // 0.79 and so dark text; the panel colour (44, 52, 72) gives about 0.20 and so white. The label
  // takes the art's alpha and fades along with it.
  const float luma = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
  return luma > 0.55f ? Color{0.1f, 0.1f, 0.12f, c.a} : Color{1, 1, 1, c.a};
}

}  // namespace

// Looks the exact name up, case included, and builds the style once on a miss. Entries are not
// removed, so the returned reference holds until the program ends. A miss changes the shared map
// without a lock, so calls belong on one thread.
const ArtStyle& PlaceholderArt::For(std::string_view name) {
  // Node-based, so references stay valid as names are added. Content names are few.
  static std::unordered_map<std::string, ArtStyle> cache;
  auto it = cache.find(std::string(name));
  if (it == cache.end()) it = cache.emplace(std::string(name), MakeStyle(name)).first;
  return it->second;
}

void PlaceholderArt::Draw(Painter& painter, std::string_view name, const Quad& quad, Color tint,
                          bool withLabel) {
  const ArtStyle& style = For(name);
  // The tint also scales alpha, so a fully transparent tint ends the call before anything is
  // painted.
  const Color c = Multiply(style.colour, tint);
  if (c.a <= 0) return;
  DrawShape(painter, style.shape, quad, c);
  if (!withLabel || style.label.empty()) return;
  // Side lengths are measured along the quad's edges rather than on the screen axes, so a rotated
  // quad keeps its label size.
  const float h = (quad[1] - quad[0]).Magnitude();
  const float w = (quad[3] - quad[0]).Magnitude();
  // A glyph fills half the art; a word label stays small so it reads as a tag, not a title.
  const bool glyph = std::count_if(style.label.begin(), style.label.end(), [](char ch) {
                       return (static_cast<unsigned char>(ch) & 0xc0) != 0x80;
                     }) == 1;
  // On a 100 by 40 quad a glyph gets 40 * 0.55 = 22 and a word 40 * 0.34 = 13.6. The limit of 64
  // is reached at a shorter side of about 116 for a glyph and 188 for a word.
  const float size = std::min(std::min(h, w) * (glyph ? 0.55f : 0.34f), 64.0f);
  if (size < 6) return;  // too small to read
  painter.Text(style.label, quad, size, LabelColour(c), TextAlign::MiddleCenter);
}

// Each case gives its outline in (u, v), with 0.5 as the centre, and returns by itself. There is
// no default, so a shape without a case draws nothing. Star, Arrow and Heart are concave outlines,
// which FillPolygon has to handle.
void PlaceholderArt::DrawShape(Painter& painter, ArtShape shape, const Quad& q, Color c) {
  switch (shape) {
    case ArtShape::Rect:
      painter.FillQuad(q, c);
      return;
    case ArtShape::RoundRect: {
      // Corners cut at a fifth of the shorter side (at most 24 pixels): reads as rounded.
      const float h = (q[1] - q[0]).Magnitude(), w = (q[3] - q[0]).Magnitude();
      // A quad without width or height would make the divisions below divide by zero.
      if (h <= 0 || w <= 0) return;
      const float r = std::min(std::min(h, w) * 0.2f, 24.0f);
      // The same cut in pixels becomes a different share of each side, which keeps the corners
      // even. A 200 by 50 quad has r = 10, so du = 0.05 and dv = 0.2; a 400 by 200 quad hits the
      // cap with r = 24, so du = 0.06 and dv = 0.12.
      const float du = std::min(0.5f, r / w), dv = std::min(0.5f, r / h);
      const std::array<Vector2, 8> p = {At(q, du, 0),     At(q, 1 - du, 0), At(q, 1, dv),
                                        At(q, 1, 1 - dv), At(q, 1 - du, 1), At(q, du, 1),
                                        At(q, 0, 1 - dv), At(q, 0, dv)};
      painter.FillPolygon(p, c);
      return;
    }
    case ArtShape::Circle: {
      std::array<Vector2, 24> p;
      for (size_t i = 0; i < p.size(); ++i) {
        // 24 points, 15 degrees apart. The radius is half of each side, so a quad that is not
        // square gets an ellipse.
        const float a = static_cast<float>(i) * 2.0f * Mathf::PI / static_cast<float>(p.size());
        p[i] = At(q, 0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a));
      }
      painter.FillPolygon(p, c);
      return;
    }
    case ArtShape::Diamond: {
      const std::array<Vector2, 4> p = {At(q, 0.5f, 0), At(q, 1, 0.5f), At(q, 0.5f, 1), At(q, 0, 0.5f)};
      painter.FillPolygon(p, c);
      return;
    }
    case ArtShape::Triangle: {
      const std::array<Vector2, 3> p = {At(q, 0, 0), At(q, 1, 0), At(q, 0.5f, 1)};
      painter.FillPolygon(p, c);
      return;
    }
    case ArtShape::Hexagon: {
      std::array<Vector2, 6> p;
      for (size_t i = 0; i < p.size(); ++i) {
        // Starts at the right, so two corners point sideways and the top and bottom are flat.
        // These edges lie at v = 0.933 and 0.067, a little inside the quad.
        const float a = static_cast<float>(i) * Mathf::PI / 3.0f;
        p[i] = At(q, 0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a));
      }
      painter.FillPolygon(p, c);
      return;
    }
    case ArtShape::Star: {
      std::array<Vector2, 10> p;
      for (size_t i = 0; i < p.size(); ++i) {
        // Starts straight up and goes round in steps of 36 degrees. Even points are tips at radius
        // 0.5 and odd ones notches at 0.2, so i = 0 lands on (0.5, 1).
        const float a = Mathf::PI / 2 + static_cast<float>(i) * Mathf::PI / 5.0f;
        const float r = i % 2 == 0 ? 0.5f : 0.2f;
        p[i] = At(q, 0.5f + r * std::cos(a), 0.5f + r * std::sin(a));
      }
      painter.FillPolygon(p, c);
      return;
    }
    case ArtShape::Cross: {
      const float t = 0.18f;
      // One bar from the lower left to the upper right, the next its mirror image. Each end cuts
      // its corner at t along both sides, so on a square the bars are about a quarter of the side
      // thick.
      const std::array<Vector2, 4> a = {At(q, t, 0), At(q, 1, 1 - t), At(q, 1 - t, 1), At(q, 0, t)};
      const std::array<Vector2, 4> b = {At(q, 0, 1 - t), At(q, 1 - t, 0), At(q, 1, t), At(q, t, 1)};
      painter.FillPolygon(a, c);
      painter.FillPolygon(b, c);
      return;
    }
    case ArtShape::Arrow: {
      // Points along +u (to the right of the quad).
      const std::array<Vector2, 7> p = {At(q, 0, 0.35f), At(q, 0.55f, 0.35f), At(q, 0.55f, 0.1f),
                                        At(q, 1, 0.5f),  At(q, 0.55f, 0.9f),  At(q, 0.55f, 0.65f),
                                        At(q, 0, 0.65f)};
      painter.FillPolygon(p, c);
      return;
    }
    case ArtShape::Heart: {
      std::array<Vector2, 32> p;
      for (size_t i = 0; i < p.size(); ++i) {
        const float t = static_cast<float>(i) * 2.0f * Mathf::PI / static_cast<float>(p.size());
        // The exponent must stay a whole number: sin(t) is negative for half of the points, and
        // pow of a negative base with a fractional exponent gives NaN.
        const float x = 16 * std::pow(std::sin(t), 3.0f);
        const float y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
        // x runs from -16 to 16, so dividing by 34 leaves a small border at the sides. The curve
        // reaches further down than up, which the 0.55 offsets: the tip at i = 16 has y = -17 and
        // lands on v = 0.05, while the notch at i = 0 has y = 5 and lands near 0.70.
        p[i] = At(q, 0.5f + x / 34.0f, 0.55f + y / 34.0f);
      }
      painter.FillPolygon(p, c);
      return;
    }
  }
}

}  // namespace engine
