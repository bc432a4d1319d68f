/*
 * Gives a test a ready scene in which to trigger overlay effects and observe them. The constructor
 * sets the resource path, loads the sounds, then builds camera, canvas and effect manager and
 * fills the manager's fields with templates. The template helpers build on one another, from a
 * bare label to a damage number. A test calls the manager through fx, moves time with Run, and
 * checks the outcome with Starts and Copies.
 */
#pragma once
// A game scene with the overlay on a full-screen canvas (1080 x 1920, canvas units = pixels),
// a main camera looking down +z, the sound service from the shipped sound table, and the
// overlay's templates made in code. Stepped at 1/32 s.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "battle_ui/ShowTitleText.h"
#include "battle_ui/ShowWave.h"
#include "core/effects/UIDynamicEffectMgr.h"
#include "core/effects/UIHintColorControl.h"
#include "core/sound/SoundClipTable.h"
#include "core/sound/SoundSceneBuilder.h"
#include "core/sound/SoundSys.h"
#include "engine/AudioSystem.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/UIImage.h"
#include "engine/UIRect.h"
#include "engine/UIText.h"
#include "engine/World.h"

namespace game::fxtest {

// 1/32 is exact in binary, so repeated steps add up without rounding drift.
constexpr double kDt = 1.0 / 32.0;

class OverlayWorld {
 public:
  OverlayWorld() {
    // Has to come before the sound table is loaded, because LoadFromResources gets its files
    // through this world.
    world.paths().resources =
        (std::filesystem::path(GAME_SOURCE_DIR) / "content").string();
    SoundSceneBuilder::Build(world, SoundClipTable::LoadFromResources(world));

    engine::GameObject* cam = world.CreateObject("Main Camera");
    cam->SetTag("MainCamera");
    cam->AddComponent<engine::Camera>();

    canvas = world.CreateObject("Canvas");
    auto* c = canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<engine::UIRect>();
    engine::GameObject* center = Rect(canvas, "Center", {0, 0});
    goldIcon = Rect(canvas, "GoldIcon", {400, 800});
    button = Rect(canvas, "Button", {0, -200});

    // The manager's object is a child of the canvas and stretched over it, so the effects share
    // the canvas's centred coordinates.
    engine::GameObject* go = world.CreateObject("Effects", &canvas->transform());
    go->AddComponent<engine::UIRect>()->StretchToParent();
    fx = go->AddComponent<UIDynamicEffectMgr>();
    fx->mCanvas = c;
    fx->centerTrans = &center->transform();
    // All three flying items end at the gold icon; they differ in template name and number, 5
    // coins against 1 card and 2 stamina icons.
    fx->mianWindowGoldInfo = Fly("Coin", 5, goldIcon);
    fx->mianWindowCardInfo = Fly("Card", 1, goldIcon);
    fx->mianWindowPowInfo = Fly("Pow", 2, goldIcon);
    fx->commonTipsTemplate = Label<ShowTitleText>("Toast");
    fx->m_powerDownGo = Label<ShowTitleText>("PowDown");
    fx->m_waveTipGo = Label<ShowWave>("WaveTip");
    fx->hpTextGo = DamageNumber("HpText");
    fx->criticalTextGo = DamageNumber("CriticalText");
  }

  /// A rect child of parent at pos (canvas-centred units).
  engine::GameObject* Rect(engine::GameObject* parent, const std::string& name,
                           engine::Vector2 pos) {
    engine::GameObject* go = world.CreateObject(name, &parent->transform());
    go->AddComponent<engine::UIRect>()->SetAnchoredPosition(pos);
    return go;
  }

  /// A template with a rect, an image and a text label.
  engine::GameObject* Template(const std::string& name) {
    engine::GameObject* t = world.CreateTemplate(name);
    t->AddComponent<engine::UIRect>();
    t->AddComponent<engine::UIText>();
    return t;
  }

  // L is the script that drives the label, and must be a component type the engine can add.
  template <class L>
  engine::GameObject* Label(const std::string& name) {
    engine::GameObject* t = Template(name);
    t->AddComponent<L>();
    return t;
  }

  // hintText points at the template's own label, so the text must exist before this line; Label
  // has already added it. Colour 0 is white and colour 1 is red.
  engine::GameObject* DamageNumber(const std::string& name) {
    engine::GameObject* t = Label<ShowWave>(name);
    auto* c = t->AddComponent<UIHintColorControl>();
    c->hintText = t->GetComponent<engine::UIText>();
    c->hintColors = {engine::Color::white(), {1, 0, 0, 1}};
    return t;
  }

  // Makes a new template on each call and scatters its items between 50 and 80 units before they
  // head for end.
  UIAnimItemInfo Fly(const std::string& name, int num, engine::GameObject* end) {
    UIAnimItemInfo info;
    info.itemTemplate = Template(name);
    info.num = num;
    info.radiusMin = 50;
    info.radiusMax = 80;
    info.endPositionGo = end;
    return info;
  }

  void Run(double seconds) { world.Advance(seconds, kDt); }
  // The enum value is used as the row position, so the table's order must follow SoundType; at()
  // throws when the row is missing. Starts are counted by clip name, so two sounds sharing a clip
  // are counted together.
  int Starts(SoundType t) {
    auto& rows = SoundSys::Instance(world)->normalAudioList;
    return world.Get<engine::AudioSystem>().CountStarts(
        rows.at(static_cast<size_t>(t)).clip->name());
  }
  /// The overlay's children named name (the copies of a template).
  std::vector<engine::GameObject*> Copies(const std::string& name, bool activeOnly = true) {
    // Looks at direct children only and leaves out objects already marked for destruction, which
    // may stay in the hierarchy for a while. Pass activeOnly = false to include hidden copies as
    // well.
    std::vector<engine::GameObject*> out;
    for (engine::Transform* t : fx->transform().children()) {
      engine::GameObject* g = t->gameObject();
      if (g->name() == name && !g->isDestroying() && (!activeOnly || g->activeSelf()))
        out.push_back(g);
    }
    return out;
  }

  // Holds the objects the pointers below refer to; they own nothing and are valid only while this
  // world and the object itself exist.
  engine::World world;
  engine::GameObject* canvas = nullptr;
  engine::GameObject* goldIcon = nullptr;
  engine::GameObject* button = nullptr;
  UIDynamicEffectMgr* fx = nullptr;
};

}  // namespace game::fxtest
