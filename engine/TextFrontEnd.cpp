/*
 * Turns lines of text into input for the running world, and the world's shown canvases back into
 * text. A line passes from Execute through Tokenize to a handler in commands_, and the string the
 * handler returns decides whether an error is printed and counted. Gesture and key handlers queue
 * their input with the world's UIEventSystem or KeyInput, then call Settle, which steps frames
 * until both are idle; only then is the outcome read. ScreenText works without stepping: it walks
 * each root canvas and writes an indented tree. The built-ins go through the same AddCommand as
 * game commands, so they can be replaced or wrapped.
 */
#include "engine/TextFrontEnd.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <istream>
#include <map>
#include <ostream>
#include <sstream>

#include "engine/Canvas.h"
#include "engine/KeyInput.h"
#include "engine/Screen.h"
#include "engine/UIButton.h"
#include "engine/UICanvasGroup.h"
#include "engine/UIEventSystem.h"
#include "engine/UIImage.h"
#include "engine/UIRaycaster.h"
#include "engine/UIRawImage.h"
#include "engine/UISlider.h"
#include "engine/UIText.h"
#include "engine/WebClient.h"
#include "engine/World.h"

namespace engine {

namespace {
constexpr double kMaxWait = 24 * 3600.0;    // a day of game time is plenty for one command
// Caps the loop in Settle at 144000 frames, so input that never goes idle ends in a false return
// instead of a hang.
constexpr long kMaxSettleFrames = 40 * 3600;  // an hour of frames at 40 fps

// Escapes quotes, backslashes, newlines and tabs so that a text with line breaks still takes one
// line of output. Tokenize undoes these four escapes, so a printed text can be pasted into an
// expect command.
std::string Quote(std::string_view s) {
  std::string o = "\"";
  for (char c : s) {
    switch (c) {
      case '"': o += "\\\""; break;
      case '\\': o += "\\\\"; break;
      case '\n': o += "\\n"; break;
      case '\t': o += "\\t"; break;
      // The cast matters where char is signed: bytes of a UTF-8 sequence would be negative there,
      // compare below 0x20 and be printed as '?'.
      default: o += (static_cast<unsigned char>(c) < 0x20) ? '?' : c;
    }
  }
  return o + "\"";
}

// Prints at most two decimals without trailing zeros: 1.5 goes "1.50" to "1.5", and 2 goes "2.00"
// to "2." to "2". Stripping zeros can't eat into a whole number such as 100, because "%.2f" puts a
// decimal point in front of them.
std::string Number(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(v));
  std::string s = buf;
  while (!s.empty() && s.back() == '0') s.pop_back();
  if (!s.empty() && s.back() == '.') s.pop_back();
  // A tiny negative value such as -0.001 prints as "-0.00" and is stripped to "-0", which would
  // read as a different value from 0.
  return s == "-0" ? "0" : s;
}

// Draws ten cells and a percentage, each rounded on its own: 0.37 gives 4 cells and "[####------]
// 37%". It needs f within 0..1, since both cell counts are cast to size_t and a negative one would
// turn into a huge length.
std::string FillBar(float f) {
  int cells = static_cast<int>(std::lround(f * 10.0f));
  return "[" + std::string(static_cast<size_t>(cells), '#') + std::string(static_cast<size_t>(10 - cells), '-') +
         "] " + std::to_string(std::lround(f * 100.0f)) + "%";
}

// Describe what a player sees of one object (its own components only).
std::vector<std::string> Parts(const GameObject& go, bool isRoot) {
  std::vector<std::string> parts;
  // A nested canvas gets its order printed only when it overrides sorting; the root canvas always
  // does while enabled.
  if (Canvas* c = go.GetComponent<Canvas>(); c && c->enabled() && (isRoot || c->overrideSorting))
    parts.push_back("canvas order " + std::to_string(c->sortingOrder));
  for (UIText* t : go.GetComponents<UIText>())
    if (t->IsVisible() && !t->text.empty()) parts.push_back(Quote(t->text));
  for (UIImage* i : go.GetComponents<UIImage>()) {
    if (!i->IsVisible()) continue;
    std::string s = i->sprite.empty() ? "image" : "image " + i->sprite;
    if (i->type == UIImage::Type::Filled) s += " " + FillBar(i->fillAmount());
    parts.push_back(s);
  }
  for (UIRawImage* r : go.GetComponents<UIRawImage>())
    if (r->IsVisible()) parts.push_back(r->texture.empty() ? "raw" : "raw " + r->texture);
  // The full path is printed because it is the argument the tap command takes. A disabled button
  // stays listed, with a mark.
  for (UIButton* b : go.GetComponents<UIButton>())
    if (b->isActiveAndEnabled())
      parts.push_back("button " + go.transform().Path() + (b->IsInteractable() ? "" : " [disabled]"));
  for (UISlider* s : go.GetComponents<UISlider>())
    if (s->isActiveAndEnabled())
      parts.push_back("slider " + Number(s->value()) + " (" + Number(s->minValue) + ".." +
                      Number(s->maxValue) + ")" + (s->IsInteractable() ? "" : " [disabled]"));
  return parts;
}

std::string Join(const std::vector<std::string>& parts, std::string_view sep) {
  std::string o;
  for (size_t i = 0; i < parts.size(); ++i) {
    if (i) o += sep;
    o += parts[i];
  }
  return o;
}
}  // namespace

// Both references are kept, so the world and the stream must outlive this object.
TextFrontEnd::TextFrontEnd(World& world, std::ostream& out) : world_(world), out_(out) {
  AddBuiltins();
}

void TextFrontEnd::AddCommand(std::string name, std::string usage, std::string summary, Handler h) {
  for (auto& c : commands_)
    if (c.name == name) {
      // Replacing in place keeps the command's position in the help list and keeps names unique,
      // which the first-match searches in Execute and HandlerOf rely on.
      c = {std::move(name), std::move(usage), std::move(summary), std::move(h)};
      return;
    }
  commands_.push_back({std::move(name), std::move(usage), std::move(summary), std::move(h)});
}

bool TextFrontEnd::HasCommand(std::string_view name) const {
  for (auto& c : commands_)
    if (c.name == name) return true;
  return false;
}

// Hands out a copy, so a wrapper can go on calling the old body after AddCommand has overwritten
// the entry.
TextFrontEnd::Handler TextFrontEnd::HandlerOf(std::string_view name) const {
  for (auto& c : commands_)
    if (c.name == name) return c.run;
  return {};
}

// ---------------------------------------------------------------- parsing

bool TextFrontEnd::Tokenize(std::string_view line, Args& out, std::string& error) {
  out.clear();
  size_t i = 0, n = line.size();
  auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (i < n) {
    while (i < n && space(line[i])) ++i;
    // A '#' starts a comment only where a word would start: "tap A #1" yields tap and A, while
    // "tap A#1" keeps A#1 whole.
    if (i >= n || line[i] == '#') break;
    std::string word;
    // Only a quote at the start of a word opens a quoted word; inside a bare word it is an
    // ordinary character. An empty pair of quotes still adds an empty word, so expect can be given
    // an empty text.
    if (line[i] == '"') {
      ++i;
      bool closed = false;
      while (i < n) {
        char c = line[i++];
        if (c == '"') { closed = true; break; }
        if (c == '\\' && i < n) {
          char e = line[i++];
          // An escape other than \n or \t stands for the character itself, which covers \" and \\.
          word += e == 'n' ? '\n' : e == 't' ? '\t' : e;
        } else {
          word += c;
        }
      }
      if (!closed) {
        error = "unterminated quote";
        return false;
      }
      if (i < n && !space(line[i])) {
        error = "a quoted word must be followed by a space";
        return false;
      }
    } else {
      while (i < n && !space(line[i])) word += line[i++];
    }
    out.push_back(std::move(word));
  }
  return true;
}

bool TextFrontEnd::ParseNumber(std::string_view t, double& out) {
  if (t.empty()) return false;
  double v = 0;
  auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
  // The end pointer check refuses trailing characters, as in "1.5x". The finite check is needed
  // because from_chars also accepts "inf" and "nan". On failure out keeps its old value.
  if (ec != std::errc() || p != t.data() + t.size() || !std::isfinite(v)) return false;
  out = v;
  return true;
}

bool TextFrontEnd::ParseInt(std::string_view t, long lo, long hi, long& out) {
  if (t.empty()) return false;
  long v = 0;
  auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
  // A number too large for long comes back as an error code, so it is refused like one outside
  // lo..hi. Both bounds are allowed, and out is written only on success.
  if (ec != std::errc() || p != t.data() + t.size() || v < lo || v > hi) return false;
  out = v;
  return true;
}

// ---------------------------------------------------------------- running

bool TextFrontEnd::Execute(std::string_view line) {
  if (quit_) return false;
  Args args;
  std::string err;
  if (!Tokenize(line, args, err)) {
    out_ << "error: " << err << "\n";
    ++errors_;
    return true;
  }
  if (args.empty()) return true;
  // Must be a copy: the erase below shifts the arguments down over the first word.
  const std::string name = args.front();
  args.erase(args.begin());
  for (auto& c : commands_) {
    if (c.name != name) continue;
    // Running the handler may also add commands and make commands_ reallocate, so c must not be
    // touched after the call; the usage is copied for the same reason.
    Handler run = c.run;  // the command may replace itself
    std::string usage = c.usage;
    std::string msg = run(*this, args);
    if (!msg.empty()) {
      out_ << "error: " << (msg == "usage" ? "usage: " + usage : name + ": " + msg) << "\n";
      ++errors_;
    }
    // Reads the flag after the run, so the quit command itself already returns false.
    return !quit_;
  }
  out_ << "error: unknown command '" << name << "' (type help)\n";
  ++errors_;
  return true;
}

int TextFrontEnd::RunScript(std::istream& in) {
  int before = errors_;
  std::string line;
  while (!quit_ && std::getline(in, line)) Execute(line);
  // errors_ counts over the object's whole life; the difference gives the errors of this script
  // alone.
  return errors_ - before;
}

void TextFrontEnd::StepOne() {
  // A real download takes real time: a frame that stepped past it would let the game give up
  // on a server that is merely working, so it waits for news first (never longer than a frame).
  if (paceNetwork)
    if (WebClient* web = world_.TryGet<WebClient>(); web && web->ActiveCount() > 0)
      web->WaitForActivity(static_cast<int>(std::ceil(frameStep * 1000.0)));
  world_.Step(frameStep);
}

void TextFrontEnd::StepFrames(long n) {
  if (world_.inFrame()) return;  // a command run from game code can't nest frames
  for (long i = 0; i < n; ++i) StepOne();
}

bool TextFrontEnd::Settle() {
  auto& ui = world_.Get<UIEventSystem>();
  auto& keys = world_.Get<KeyInput>();
  // Inside a frame no further frame can be stepped, so this only reports whether the input is
  // already played.
  if (world_.inFrame()) return ui.idle() && keys.idle();
  // With nothing queued the loop runs no frame at all.
  for (long i = 0; i < kMaxSettleFrames && !(ui.idle() && keys.idle()); ++i) StepOne();
  return ui.idle() && keys.idle();
}

std::vector<GameObject*> TextFrontEnd::ShownAt(std::string_view path) const {
  return world_.FindAll(path, false);
}

std::string TextFrontEnd::CheckPath(std::string_view path) const {
  std::vector<GameObject*> shown = ShownAt(path);
  if (shown.size() == 1) return "";
  if (shown.empty())
    return std::string(path) + (world_.FindIncludingInactive(path) ? " is not shown" : " does not exist");
  // Name each candidate by its place among its siblings and what it shows, so the report says
  // which list copies its items under one name.
  std::string o = std::string(path) + " is ambiguous: " + std::to_string(shown.size()) + " shown elements share it (";
  // With 8 matches the report gives the full count, details the first 6 and ends in ", ...".
  constexpr size_t kListed = 6;
  for (size_t i = 0; i < shown.size() && i < kListed; ++i) {
    const Transform& t = shown[i]->transform();
    // The index is the position in the parent's child list, counted from 0; an object without a
    // parent reports 0.
    int index = 0;
    if (const Transform* p = t.parent())
      for (Transform* c : p->children()) {
        if (c == &t) break;
        ++index;
      }
    if (i) o += ", ";
    o += "child " + std::to_string(index);
    if (UIText* text = shown[i]->GetComponentInChildren<UIText>(); text && !text->text.empty())
      o += " " + Quote(text->text);
  }
  if (shown.size() > kListed) o += ", ...";
  return o + ")";
}

// ---------------------------------------------------------------- the screen

void TextFrontEnd::PrintLines(const GameObject& go, int depth, bool isRoot,
                              std::vector<std::string>& out) const {
  // Returning before the children are visited drops the whole subtree.
  if (!go.activeInHierarchy() || UICanvasGroup::AlphaFor(go) <= 0.0f) return;
  // The children are rendered first, into their own list, because whether this object gets a line
  // depends on whether they produced any.
  std::vector<std::string> below;
  for (Transform* ch : go.transform().children()) PrintLines(*ch->gameObject(), depth + 1, false, below);
  auto parts = Parts(go, isRoot);
  // An object with nothing to show is kept if something below it has a line, so the indentation
  // still mirrors the path. The root is printed even when empty.
  if (parts.empty() && below.empty() && !isRoot) return;
  std::string line(static_cast<size_t>(depth) * 2, ' ');
  line += go.name();
  // A path several shown elements answer to cannot be tapped: say so where it is printed.
  if (!isRoot && !parts.empty())
    if (size_t twins = ShownAt(go.transform().Path()).size(); twins > 1)
      line += " [path shared by " + std::to_string(twins) + "]";
  if (!parts.empty()) line += ": " + Join(parts, " | ");
  out.push_back(std::move(line));
  out.insert(out.end(), below.begin(), below.end());
}

std::string TextFrontEnd::ScreenText() const {
  const Screen& s = world_.Get<Screen>();
  std::ostringstream o;
  o << "== screen " << s.width() << "x" << s.height() << " ==\n";
  auto canvases = UIRaycaster::RootCanvases(world_);
  if (canvases.empty()) o << "(nothing shown)\n";
  for (Canvas* c : canvases) {
    std::vector<std::string> lines;
    PrintLines(*c->gameObject(), 0, true, lines);
    for (auto& l : lines) o << l << "\n";
  }
  return o.str();
}

void TextFrontEnd::PrintScreen() { out_ << ScreenText(); }

// ---------------------------------------------------------------- built-in commands

void TextFrontEnd::AddBuiltins() {
  // Print why a gesture did not do what was asked (nothing when it did).
  auto report = [](TextFrontEnd& fe, const std::string& what, const UIInputResult& r) {
    // Settle has to come first: r is filled in while frames are stepped. A refused gesture is then
    // printed as a plain line and returns "", so it doesn't raise the error count.
    if (!fe.Settle() || !r.done) return std::string("the gesture did not finish");
    if (!r.problem.empty()) fe.out() << what << ": " << r.problem << "\n";
    return std::string();
  };

  AddCommand("help", "help", "list the commands", [](TextFrontEnd& fe, const Args&) {
    for (auto& c : fe.commands_) fe.out() << "  " << c.usage << "  - " << c.summary << "\n";
    return std::string();
  });
  AddCommand("screen", "screen", "print what is on the screen", [](TextFrontEnd& fe, const Args& a) {
    if (!a.empty()) return std::string("usage");
    fe.PrintScreen();
    return std::string();
  });
  AddCommand("quit", "quit", "stop", [](TextFrontEnd& fe, const Args&) {
    fe.quit_ = true;
    return std::string();
  });
  // The handler holds report by value, since it runs long after AddBuiltins has returned. Only a
  // shared path is refused here; a path with no shown element goes on to TapPath.
  AddCommand("tap", "tap PATH", "tap the middle of an element, e.g. tap Main/LevelPanel/StartBtn",
             [report](TextFrontEnd& fe, const Args& a) {
               if (a.size() != 1) return std::string("usage");
               if (fe.ShownAt(a[0]).size() > 1) return fe.CheckPath(a[0]);
               auto r = fe.world().Get<UIEventSystem>().TapPath(a[0]);
               return report(fe, "tap " + a[0], *r);
             });
  AddCommand("tapxy", "tapxy X Y", "tap a screen point (pixels, origin lower-left)",
             [report](TextFrontEnd& fe, const Args& a) {
               double x, y;
               if (a.size() != 2 || !ParseNumber(a[0], x) || !ParseNumber(a[1], y)) return std::string("usage");
               const Screen& s = fe.world().Get<Screen>();
               // The far edges are outside: on a screen 800 wide, x may be 799.5 but not 800.
               if (x < 0 || y < 0 || x >= s.width() || y >= s.height()) return std::string("point off the screen");
               auto r = fe.world().Get<UIEventSystem>().TapScreen({static_cast<float>(x), static_cast<float>(y)});
               return report(fe, "tapxy " + a[0] + " " + a[1], *r);
             });
  AddCommand("drag", "drag PATH X Y [STEPS]", "drag an element to a screen point",
             [report](TextFrontEnd& fe, const Args& a) {
               double x, y;
               // The default is read at each run, so a later change of dragSteps takes effect; a
               // fourth argument replaces it.
               long steps = fe.dragSteps;
               if (a.size() < 3 || a.size() > 4 || !ParseNumber(a[1], x) || !ParseNumber(a[2], y) ||
                   (a.size() == 4 && !ParseInt(a[3], 1, 1000, steps)))
                 return std::string("usage");
               if (fe.ShownAt(a[0]).size() > 1) return fe.CheckPath(a[0]);
               auto r = fe.world().Get<UIEventSystem>().Drag(
                   a[0], {static_cast<float>(x), static_cast<float>(y)}, static_cast<int>(steps));
               return report(fe, "drag " + a[0], *r);
             });
  AddCommand("hold", "hold PATH SECONDS", "press an element and let go after some seconds",
             [report](TextFrontEnd& fe, const Args& a) {
               double s;
               if (a.size() != 2 || !ParseNumber(a[1], s) || s < 0 || s > 3600) return std::string("usage");
               if (fe.ShownAt(a[0]).size() > 1) return fe.CheckPath(a[0]);
               auto r = fe.world().Get<UIEventSystem>().Hold(a[0], s);
               return report(fe, "hold " + a[0], *r);
             });
  AddCommand("wait", "wait SECONDS", "let the game run (frames of 1/40 s)", [](TextFrontEnd& fe, const Args& a) {
    double s;
    if (a.size() != 1 || !ParseNumber(a[0], s) || s < 0 || s > kMaxWait) return std::string("usage");
    // Part frames round up: at the default step, 0.03 s is 1.2 frames and runs 2. The small
    // subtraction stops a quotient a hair above a whole number from costing an extra frame, and a
    // wait of 0 runs none.
    fe.StepFrames(static_cast<long>(std::ceil(s / fe.frameStep - 1e-9)));
    return std::string();
  });
  AddCommand("key", "key K", "press a key (Escape is the back key)", [](TextFrontEnd& fe, const Args& a) {
    if (a.size() != 1) return std::string("usage");
    fe.world().Get<KeyInput>().Press(a[0]);
    return fe.Settle() ? std::string() : std::string("the key press was not delivered");
  });
  AddCommand("expect", "expect PATH TEXT", "check the text an element shows (for scripts)",
             [](TextFrontEnd& fe, const Args& a) {
               if (a.size() != 2) return std::string("usage");
               // Each mismatch below is returned as an error, unlike a refused gesture, so failed
               // checks show up in the count RunScript returns. No frame is stepped: the text is
               // compared as it stands now.
               std::vector<GameObject*> shown = fe.ShownAt(a[0]);
               if (shown.size() > 1) return fe.CheckPath(a[0]);
               GameObject* go = shown.empty() ? nullptr : shown.front();
               if (!go) return a[0] + " is not shown";
               // The text may sit on a child, so a button can be checked by its own path; the
               // comparison is exact.
               UIText* t = go->GetComponentInChildren<UIText>();
               if (!t) return a[0] + " shows no text";
               if (t->text != a[1]) return a[0] + " shows " + Quote(t->text) + ", not " + Quote(a[1]);
               return std::string();
             });
}

}  // namespace engine
