/*
 * Runs the tutorial overlay: dimmed background, typed hint, and a pointer that taps or drags. A
 * step number arrives through onParamChange and goes to OpenGuide, which clears the previous step
 * and schedules ShowContent; that one fills in the pieces and schedules ShowFinger. Taps either
 * cut the typing short or move on to the next step or the end. The stages share curStep, the
 * routine ids and the tweens, so each opening must stop the old waits before starting its own.
 * LookOf and the numeric switches decide what a step shows and how it ends.
 */
#include "battle_ui/tutorial/NoviceGuideTip.h"

#include <algorithm>

#include "battle/SceneControl.h"
#include "battle/trap/TrapSpawner.h"
#include "core/services/GameManager.h"
#include "core/sound/SoundSys.h"
#include "core/ui/UILayout.h"
#include "core/ui/UIMgr.h"
#include "core/widgets/UITextEffects.h"
#include "engine/Camera.h"
#include "engine/Sequence.h"
#include "engine/Transform.h"
#include "engine/Tweens.h"
#include "engine/World.h"

namespace game {

namespace {

// Where the hand sits inside the pointer at the start of each drag loop; tap steps put it at zero
// instead.
constexpr engine::Vector3 kHandStart{26.4f, -7.1f, 0.0f};
constexpr engine::Vector3 kDragImageAt{36.2f, -31.2f, 0.0f};
// Parks the pointer out of view between its activation in ShowContent and its placing in
// ShowFinger.
constexpr engine::Vector2 kOffScreen{0.0f, 3000.0f};
constexpr float kDragTime = 2.0f;
// The end sprite appears 0.2 seconds before the 2-second move is over.
constexpr float kDragEndLookAt = 1.8f;
constexpr float kFadeTime = 0.5f;
constexpr float kFaintAlpha = 0.05f;

// Turns each typed backslash and n into one real newline, so the four characters of a\nb become
// three. The search resumes one place on, just past the newline it put in.
std::string WithLineBreaks(std::string s) {
  for (size_t at = s.find("\\n"); at != std::string::npos; at = s.find("\\n", at + 1)) s.replace(at, 2, "\n");
  return s;
}

}  // namespace

// Takes over the widget references and settings only. The current step, routine ids, tweens and
// subscription token belong to the source and are not copied, as a shared id or tween could be
// stopped by the wrong object.
NoviceGuideTip::NoviceGuideTip(const NoviceGuideTip& o)
    : Behaviour(o), fingerRect(o.fingerRect), bgGo(o.bgGo), pointBgGo(o.pointBgGo),
      pointBgGo_2(o.pointBgGo_2), guideHintGo(o.guideHintGo), hintBgList(o.hintBgList),
      tipsTextList(o.tipsTextList), codeWordList(o.codeWordList), tipsStrList(o.tipsStrList),
      bgAlpha(o.bgAlpha), fingerSp_Drag(o.fingerSp_Drag), fingerSp_End(o.fingerSp_End) {}

// ---------------------------------------------------------------- layout

void NoviceGuideTip::Layout(engine::GameObject& root, NoviceGuideTip& tip) {
  engine::GameObject* bg = UILayout::Stretched(root, "Bg");
  auto* bgImage = bg->AddComponent<engine::UIImage>();
  bgImage->color = {0.0f, 0.0f, 0.0f, 0.7f};
  // The whole background is one button, and Btn_OnPointerBgClick decides by step whether a tap on
  // it counts.
  bg->AddComponent<engine::UIButton>()->onClick.Add(&tip, [&tip] { tip.Btn_OnPointerBgClick(); });
  tip.bgGo = bg;

  tip.pointBgGo = UILayout::Label(root, "PointBg", {0, -700}, {600, 80}, "Tap to continue")->gameObject();

  engine::GameObject* hint = UILayout::Element(root, "HintBox", {0, 400}, {900, 300});
  tip.guideHintGo = hint;
  for (int i = 0; i < 3; ++i) {
    engine::UIImage* hb = UILayout::Image(*hint, "Hint" + std::to_string(i), {0, 0}, {900, 300}, "guide_hint_" + std::to_string(i));
    // The hint boxes must not catch taps meant for the background button beneath them.
    hb->raycastTarget = false;
    tip.hintBgList.emplace_back(hb->gameObject());
    tip.tipsTextList.emplace_back(UILayout::Label(*hb->gameObject(), "Text", {0, 0}, {860, 260}, ""));
  }

  // The skip area covers the screen above the background while the hint is typed.
  engine::GameObject* skip = UILayout::Stretched(root, "Skip");
  skip->AddComponent<engine::UIImage>()->color = {0.0f, 0.0f, 0.0f, 0.0f};
  skip->AddComponent<engine::UIButton>()->onClick.Add(&tip, [&tip] { tip.Btn_OnStopStringMoveClick(); });
  tip.pointBgGo_2 = skip;

  engine::GameObject* finger = UILayout::Element(root, "Finger", {0, 0}, {120, 120});
  tip.fingerRect = finger->GetComponent<engine::UIRect>();
  // Creation order matters here: Hand(), HandImage() and Ring() find these objects by child index.
  // Hand must stay child 0 and Ring child 1 of the finger, with Tap 0 and Drag 1 inside the hand.
  engine::GameObject* hand = UILayout::Element(*finger, "Hand", {0, 0}, {120, 120});
  UILayout::Image(*hand, "Tap", {0, 0}, {120, 120}, "finger_tap")->raycastTarget = false;
  UILayout::Image(*hand, "Drag", {36.2f, -31.2f}, {120, 120}, tip.fingerSp_Drag)->raycastTarget = false;
  UILayout::Image(*finger, "Ring", {0, 0}, {160, 160}, "finger_ring")->raycastTarget = false;

  // The hints of the steps that show one (the others show the pointer alone).
  struct Hint {
    GuideStepEnum step;
    const char* text;
  };
  static constexpr Hint kHints[] = {
      {GuideStepEnum::FirstLevel_StartButton, "Chickens are coming!\\nTap Start to defend the farm."},
      {GuideStepEnum::FirstLevel_WindowHint, "Chickens walk along the paths to the farm house."},
      {GuideStepEnum::FirstLevel_PlayButton, "Tap the button to let the first wave in."},
      {GuideStepEnum::FirstLevel_GroundThornTeaching, "Drag the ground thorn onto the path."},
      {GuideStepEnum::FirstLevel_WallThornTeaching, "Drag the wall thorn onto the wall."},
      {GuideStepEnum::FirstLevel_End, "Well done!\\nKeep the chickens away from the house."},
      {GuideStepEnum::WaveSelect_Start, "After each wave you may pick a bonus."},
      {GuideStepEnum::WaveSelect_GroundStingSelect, "Pick a card."},
      {GuideStepEnum::WaveSelect_End, "Start the next wave when you are ready."},
      {GuideStepEnum::CardLevelUp_1_CardNumShow, "Collect cards to upgrade your traps."},
      {GuideStepEnum::ThirdLevel_CardSelectHint, "Choose the spring board for this battle."},
      {GuideStepEnum::ThirdLevel_SpringBordTeaching, "Drag the spring board onto the path."},
      {GuideStepEnum::SixLevel_SelectBoxing, "Choose the boxing glove for this battle."},
      {GuideStepEnum::SixLevel_BoxingTeaching, "Drag the boxing glove onto the wall."},
      {GuideStepEnum::ShopPanel_ShopButton, "Visit the shop for chests."},
      {GuideStepEnum::MiniGame_Enter, "New events are open!"},
      {GuideStepEnum::Other_SecondLevelStart, "Let's play the next level."},
      {GuideStepEnum::Other_ChangeDifficult, "A harder difficulty is open."},
      {GuideStepEnum::Other_TaskButton, "Finish tasks for rewards."},
      {GuideStepEnum::Other_RepeatChallenge, "Replay the last level to save more of the house."},
      {GuideStepEnum::Other_ShopShowPoint, "New offers in the shop."},
      {GuideStepEnum::Other_SkillPanelShow, "Learn skills to make your traps stronger."},
  };
  for (const Hint& h : kHints) {
    TipsStringClass t;
    t.guideEnum = h.step;
    t.tipsString = h.text;
    tip.tipsStrList.push_back(std::move(t));
  }
}

void NoviceGuideTip::VisitFields(engine::FieldVisitor& v) {
  NewUITip::VisitFields(v);
  v.Field("fingerRect", fingerRect);
  v.Field("bgGo", bgGo);
  v.Field("pointBgGo", pointBgGo);
  v.Field("pointBgGo_2", pointBgGo_2);
  v.Field("guideHintGo", guideHintGo);
  v.Field("hintBgList", hintBgList);
  v.Field("tipsTextList", tipsTextList);
  v.Field("bgAlpha", bgAlpha);
  v.Field("fingerSp_Drag", fingerSp_Drag);
  v.Field("fingerSp_End", fingerSp_End);
}

// ---------------------------------------------------------------- lifecycle

void NoviceGuideTip::Awake() {
  // Remembers the designed opacity, because OpenGuide sets the image's alpha to 0 before each fade
  // and needs the value to fade back to.
  if (engine::UIImage* bg = BgImage()) bgAlpha = bg->color.a;
}

void NoviceGuideTip::OnEnable() {
  engine::World& w = world();
  // The overlay runs at normal speed whatever speed the battle had; OnDisable lets SceneControl
  // set the scale again.
  w.Get<GameManager>().SetTimeScale(1.0f);
  onParamChange.Add(this, [this](ParamsPtr p) { OnSetTipParam(p); });
  stayToken_ = w.Get<NoviceGuideMgr>().OnGuideStayAction.Add(this, [this] { CloseHintInTrapTeaching(); });
}

void NoviceGuideTip::OnDisable() {
  engine::World& w = world();
  onParamChange.RemoveAll(this);
  // The manager may already be gone when the overlay is disabled, hence TryGet rather than Get.
  if (auto* m = w.TryGet<NoviceGuideMgr>()) m->OnGuideStayAction.Remove(stayToken_);
  stayToken_ = 0;
  // Routines end with the deactivation; the real-time tweens do not.
  StopFingerAnimation();
  if (bgFade_) bgFade_->Kill();
  bgFade_.reset();
  // Zero means no routine, so a later StopWaits will not try to stop ids that ended with the
  // deactivation.
  openRoutine_ = tapRoutine_ = fingerRoutine_ = 0;
  contentShown_ = false;
  // During shutdown the scene's time scale is left alone.
  if (w.isShuttingDown()) return;
  if (SceneControl* sc = SceneControl::Instance(w)) sc->ChangeTimeScale();
}

void NoviceGuideTip::OnSetTipParam(const ParamsPtr& p) {
  // Only an int names a step; anything else (or nothing) leaves the overlay as it is.
  if (!p || p->kind() != Params::ParamKind::Int) return;
  OpenGuide(static_cast<GuideStepEnum>(p->GetInt()));
}

// ---------------------------------------------------------------- pieces

engine::UIImage* NoviceGuideTip::BgImage() const {
  return bgGo ? bgGo->GetComponent<engine::UIImage>() : nullptr;
}

// Null when there is no pointer or it has no such child, so callers test the result.
engine::Transform* NoviceGuideTip::Hand() const {
  return fingerRect ? fingerRect->transform().GetChild(0) : nullptr;
}

engine::GameObject* NoviceGuideTip::HandImage(size_t i) const {
  engine::Transform* hand = Hand();
  engine::Transform* t = hand ? hand->GetChild(i) : nullptr;
  return t ? t->gameObject() : nullptr;
}

engine::GameObject* NoviceGuideTip::Ring() const {
  engine::Transform* t = fingerRect ? fingerRect->transform().GetChild(1) : nullptr;
  return t ? t->gameObject() : nullptr;
}

static void SetShown(const engine::Ref<engine::GameObject>& go, bool on) {
  if (go) go->SetActive(on);
}

// The steps whose pointer drags a trap to a cell. ShowFinger picks the looping drag by it, and
// CloseHintInTrapTeaching uses it to limit which hints it hides.
bool NoviceGuideTip::IsDragStep(GuideStepEnum step) {
  switch (step) {
    case GuideStepEnum::FirstLevel_GroundThornTeaching:
    case GuideStepEnum::FirstLevel_WallThornTeaching:
    case GuideStepEnum::ThirdLevel_SpringBordTeaching:
    case GuideStepEnum::SixLevel_BoxingTeaching:
      return true;
    default:
      return false;
  }
}

// The look of each step, by number. A negative alpha keeps the background's own opacity. Step 106,
// for example, shows hint, pointer and skip area, pauses the game and fades the background to only
// 0.05. Each step listed with the tap label also has a case in Btn_OnPointerBgClick; a new one
// needs both, or the label would invite a tap that does nothing.
NoviceGuideTip::Look NoviceGuideTip::LookOf(GuideStepEnum step) {
  // hint, pointer, tap, skip, pause, alpha
  switch (static_cast<int>(step)) {
    case 101: case 104: case 203: case 501: case 701:
      return {true, true, false, true, false, -1.0f};
    case 102: case 302:
      return {true, false, true, true, false, -1.0f};
    case 103:
      return {false, false, true, false, false, -1.0f};
    case 105: case 506: case 704:
      return {false, false, false, false, false, kFaintAlpha};
    case 106: case 108: case 507: case 705:
      return {true, true, false, true, true, kFaintAlpha};
    case 107: case 109: case 110:
      return {false, true, false, false, true, kFaintAlpha};
    case 199:
      return {true, false, true, true, true, -1.0f};
    case 201:
      return {true, false, true, true, false, kFaintAlpha};
    case 202: case 303: case 402: case 505:
      return {false, true, false, false, false, kFaintAlpha};
    case 299:
      return {true, true, false, true, false, 0.5f};
    case 301: case 399: case 401: case 499: case 502:
      return {false, true, false, false, false, -1.0f};
    case 508: case 599: case 799:
      return {false, true, false, false, true, kFaintAlpha};
    case 702: case 703:
      return {false, true, false, false, false, kFaintAlpha};
    case 801: case 901: case 1003: case 1007: case 1008:
      return {true, true, false, true, false, -1.0f};
    case 899:
      return {false, true, false, true, false, -1.0f};
    case 999: case 1002:
      return {false, true, false, false, false, -1.0f};
    case 1009:
      return {true, false, true, true, false, -1.0f};
    case 1010: case 1011:
      return {true, true, false, false, false, -1.0f};
    default:
      return {};
  }
}

// ---------------------------------------------------------------- opening

void NoviceGuideTip::StopWaits() {
  // A step opened again, or the next step of a chain, must not be overtaken by the waits of
  // the one before (a late pointer would make the old step current).
  for (engine::RoutineId* id : {&openRoutine_, &tapRoutine_, &fingerRoutine_}) {
    if (*id) StopRoutine(*id);
    *id = 0;
  }
}

void NoviceGuideTip::StopFingerAnimation() {
  // Dropping the reference as well makes IsDragAnimating report false from here on.
  if (fingerSequence) fingerSequence->Kill();
  fingerSequence.reset();
}

// Puts the overlay back to a blank state, then waits waitTime_1 before showing the step. It may be
// called while another step is still opening, so the flags, waits and tweens are reset before new
// ones are made.
void NoviceGuideTip::OpenGuide(GuideStepEnum step) {
  // Taps on the background are ignored until the step's own tap wait has run out.
  isPointerDown = false;
  curStep = step;
  contentShown_ = false;
  StopWaits();
  engine::UIImage* bg = BgImage();
  targetColor_ = bg ? bg->color : engine::Color{0, 0, 0, 1};
  // The target starts from the remembered opacity, not the image's present alpha, which may be
  // caught halfway through an earlier fade.
  targetColor_.a = bgAlpha;

  SetShown(guideHintGo, false);
  if (fingerRect) fingerRect->gameObject()->SetActive(false);
  SetShown(pointBgGo, false);
  SetShown(pointBgGo_2, false);
  if (fingerRect) fingerRect->SetAnchoredPosition(kOffScreen);
  StopFingerAnimation();
  if (engine::Transform* hand = Hand()) hand->SetLocalPosition(kHandStart);
  // The old fade has to stop before the alpha is zeroed, or it would go on writing its own colour.
  if (bgFade_) bgFade_->Kill();
  bgFade_.reset();
  if (bg) {
    engine::Color c = bg->color;
    // Fully transparent now; ShowContent fades it in.
    c.a = 0.0f;
    bg->color = c;
  }
  for (const TipsStringClass& t : tipsStrList) SetShown(t.arrowGo, false);

  CodeWordClass waits;
  for (const CodeWordClass& c : codeWordList)
    if (c.guideEnum == step) waits = c;  // the last matching entry wins

  // With waits of 1, 0.5 and 0.2 seconds and 2 seconds of typing, the content comes at 1, taps
  // count from 1.5 and the pointer appears at 1 + 0.2 + 2 = 3.2. A step without an entry uses the
  // defaults of CodeWordClass.
  const float w2 = waits.waitTime_2, w3 = waits.waitTime_3;
  openRoutine_ = Invoke([this, step, w2, w3] {
    // The id is cleared first because this routine is now finished and must not be stopped later.
    openRoutine_ = 0;
    ShowContent(step, w2, w3);
  }, waits.waitTime_1, false);
  world().Get<NoviceGuideMgr>().GuideTimeRecord();
}

void NoviceGuideTip::ShowContent(GuideStepEnum step, float waitTime2, float waitTime3) {
  // From here on the skip button may act.
  contentShown_ = true;
  engine::World& w = world();

  // 1. the hint text
  float typing = 0.0f;
  // Forgets the previous step's text, so a skip during a step without a hint does not complete an
  // old one.
  typingText_.Reset();
  typingFull_.clear();
  // Here the first matching entry is used, whereas the waits above take the last.
  auto entry = std::find_if(tipsStrList.begin(), tipsStrList.end(),
                            [step](const TipsStringClass& t) { return t.guideEnum == step; });
  if (entry != tipsStrList.end()) {
    const int id = entry->imageId;
    // Shows only the box whose index equals imageId; a negative or too large id hides them all.
    for (size_t i = 0; i < hintBgList.size(); ++i) SetShown(hintBgList[i], static_cast<int>(i) == id);
    // An index beyond the lists shows no text rather than reading past them.
    engine::UIText* text = id >= 0 && static_cast<size_t>(id) < tipsTextList.size() ? tipsTextList[id].Get() : nullptr;
    if (text) {
      typingFull_ = WithLineBreaks(entry->tipsString);
      // The whole text is set before the effect starts, and StartEffect then returns the typing
      // time that holds the pointer back.
      text->text = typingFull_;
      auto* effect = text->gameObject()->GetComponent<UITextEffects>();
      // The effect stays on the label, so later steps using the same box find it there.
      if (!effect) effect = text->gameObject()->AddComponent<UITextEffects>();
      typing = effect->StartEffect();
      typingText_ = text;
    }
    // A step without a position leaves the box where it last stood.
    if (entry->pos && guideHintGo) {
      if (auto* rect = guideHintGo->GetComponent<engine::UIRect>())
        rect->SetAnchoredPosition({entry->pos->x, entry->pos->y});
      else
        guideHintGo->transform().SetLocalPosition(*entry->pos);
    }
    SetShown(entry->arrowGo, true);
  }
  // 2. the pointer waits for the typing
  const float pointerWait = waitTime3 + typing;

  // 3. the tap release
  if (tapRoutine_) StopRoutine(tapRoutine_);
  tapRoutine_ = Invoke([this] {
    tapRoutine_ = 0;
    isPointerDown = true;
  }, waitTime2, true);

  // 4. the step's pieces
  const Look look = LookOf(step);
  // Shown only after the text is in place.
  SetShown(guideHintGo, look.hint);
  if (fingerRect) fingerRect->gameObject()->SetActive(look.pointer);
  SetShown(pointBgGo, look.tap);
  SetShown(pointBgGo_2, look.skip);
  // Must come before the fade is created, since the tween is given targetColor_ as its end value.
  if (look.alpha >= 0.0f) targetColor_.a = look.alpha;
  // HideAndResume takes the pause off again.
  if (look.pause) w.Get<GameManager>().SetIsPause(true);

  // 5. the trap panel enables only the button the step points at
  switch (static_cast<int>(step)) {
    case 107: case 109: case 110: case 508: case 599: case 799:
      if (TrapSpawner* spawner = TrapSpawner::Instance(w)) spawner->GuideUICtrl(step);
      break;
    default:
      break;
  }

  // 6. the fade
  if (engine::UIImage* bg = BgImage()) {
    // The tween holds a Ref and tests it at each call, so it does no harm if the image is
    // destroyed during the fade.
    engine::Ref<engine::UIImage> ref(bg);
    bgFade_ = engine::Tween::To(
        bg, [ref] { return ref ? ref->color : engine::Color{}; },
        [ref](engine::Color c) { if (ref) ref->color = c; }, targetColor_, kFadeTime);
    // Real-time updating lets the fade finish even when the step has just paused the game.
    bgFade_->SetUpdate(true);
  }

  // 7. the pointer
  if (fingerRoutine_) StopRoutine(fingerRoutine_);
  // The step is captured by value, so the pointer belongs to the step that scheduled it.
  fingerRoutine_ = Invoke([this, step] {
    fingerRoutine_ = 0;
    ShowFinger(step);
  }, pointerWait, true);
}

// Opens the step in NoviceGuideMgr, places the pointer on the anchor it returns, and sets up
// either the drag loop or the tap look. It is reached from the timed wait or straight from a skip.
void NoviceGuideTip::ShowFinger(GuideStepEnum step) {
  // The typing is over, and a skip area left on would keep taking taps that now belong to the
  // background.
  SetShown(pointBgGo_2, false);
  NoviceGuideMgr& guide = world().Get<NoviceGuideMgr>();
  engine::Transform* anchor = guide.OpenGuideByStep(step);
  StopFingerAnimation();
  if (!fingerRect) return;
  engine::Transform& pointer = fingerRect->transform();
  // UI world space is screen pixels, so the anchor's world position is its screen point.
  if (anchor) pointer.SetPosition(anchor->position());

  engine::Transform* hand = Hand();
  engine::GameObject* tapImage = HandImage(0);
  engine::GameObject* dragImage = HandImage(1);
  if (IsDragStep(step)) {
    if (tapImage) tapImage->SetActive(false);
    if (dragImage) dragImage->SetActive(true);
    if (engine::GameObject* ring = Ring()) ring->SetActive(false);
    // GuideModeDriver fills moveFingerTrans in its step-enter handler, so it is read after
    // OpenGuideByStep. Without a target there is nowhere to drag to and no loop starts.
    engine::Transform* target = guide.moveFingerTrans.Get();
    if (!hand || !target) return;
    engine::Vector3 screen = target->position();
    // The target stands in the level's world while the pointer lives in screen pixels, so the
    // point goes through the camera first.
    if (engine::Camera* cam = engine::Camera::Main(world())) screen = cam->WorldToScreenPoint(screen);
    // The hand moves in the pointer's local space, so the pointer must already be in place. With
    // an unscaled, unrotated pointer at (500, 300) and a target at (800, 700), the hand goes to
    // (300, 400).
    const engine::Vector3 to = pointer.InverseTransformPoint({screen.x, screen.y, 0.0f});
    engine::Ref<engine::GameObject> dragRef(dragImage);
    engine::Ref<engine::Transform> handRef(hand);
    const std::string dragLook = fingerSp_Drag, endLook = fingerSp_End;
    auto seq = engine::Tweens::Sequence();
    // Runs at the start of each loop to put the hand and the drag sprite back after the previous
    // pass.
    seq->InsertCallback(0.0f, [dragRef, handRef, dragLook] {
      if (handRef) handRef->SetLocalPosition(kHandStart);
      if (dragRef)
        if (auto* img = dragRef->GetComponent<engine::UIImage>()) img->sprite = dragLook;
    }, this);
    seq->Insert(0.0f, engine::Tweens::DoLocalMove(*hand, to, kDragTime));
    seq->InsertCallback(kDragEndLookAt, [dragRef, endLook] {
      if (dragRef)
        if (auto* img = dragRef->GetComponent<engine::UIImage>()) img->sprite = endLook;
    }, this);
    // Repeats without end until StopFingerAnimation kills it.
    seq->SetLoops(-1, engine::LoopType::Restart);
    // Keeps the hand moving while the game is paused, as in steps 106 and 108.
    seq->SetUpdate(true);
    seq->SetTarget(this);
    fingerSequence = seq;
    return;
  }
  // OpenGuide left the hand at the drag start, but a tap has to point exactly at the anchor.
  if (hand) hand->SetLocalPosition({0.0f, 0.0f, 0.0f});
  if (dragImage) {
    dragImage->transform().SetLocalPosition(kDragImageAt);
    dragImage->SetActive(false);
  }
  if (tapImage) tapImage->SetActive(true);
  if (engine::GameObject* ring = Ring()) ring->SetActive(true);
}

bool NoviceGuideTip::IsDragAnimating() const { return fingerSequence && fingerSequence->IsActive(); }

// ---------------------------------------------------------------- taps

void NoviceGuideTip::Btn_OnStopStringMoveClick() {
  if (!contentShown_) return;  // nothing typed yet: the area is not even shown
  if (engine::UIText* text = typingText_.Get()) {
    text->text = typingFull_;
    if (auto* effect = text->gameObject()->GetComponent<UITextEffects>()) effect->ShowAllString();
  }
  SetShown(pointBgGo_2, false);
  // Both waits are dropped because their work is done right below; a surviving pointer wait would
  // run ShowFinger a second time.
  for (engine::RoutineId* id : {&tapRoutine_, &fingerRoutine_}) {
    if (*id) StopRoutine(*id);
    *id = 0;
  }
  isPointerDown = true;
  ShowFinger(curStep);
}

void NoviceGuideTip::Btn_OnPointerBgClick() {
  // The click sounds even when the tap is then ignored.
  if (SoundSys* sound = SoundSys::Instance(world())) sound->PlaySoundByType(SoundType::CommonButton);
  if (!isPointerDown) return;
  if (tapRoutine_) StopRoutine(tapRoutine_);
  tapRoutine_ = 0;
  // One tap counts once: a quick second tap finds the flag down until the next step's wait raises
  // it.
  isPointerDown = false;
  NoviceGuideMgr& guide = world().Get<NoviceGuideMgr>();
  switch (static_cast<int>(curStep)) {
    // The old step is ended before the next one opens, since OpenGuide replaces curStep. Step 102
    // leads on to FirstLevel_MessageShow this way.
    case 102: guide.GuideStepEndClick(); OpenGuide(GuideStepEnum::FirstLevel_MessageShow); break;
    case 103: guide.GuideStepEndClick(); OpenGuide(GuideStepEnum::FirstLevel_PlayButton); break;
    case 201: guide.GuideStepEndClick(); OpenGuide(GuideStepEnum::WaveSelect_OpenButton); break;
    case 302: guide.GuideStepEndClick(); OpenGuide(GuideStepEnum::CardLevelUp_1_LevelUpBtn); break;
    case 199: case 299: case 399: case 499: case 599: case 799: case 899: case 901: case 999:
    case 1002: case 1003: case 1007: case 1008: case 1009: case 1010: case 1011:
      // These steps close a chain: the step is added to the guide's record, then the overlay goes
      // and the game resumes.
      guide.AddGuideStep(curStep);
      HideAndResume();
      break;
    default:
      break;  // the step waits for its real button
  }
}

void NoviceGuideTip::HideAndResume() {
  engine::World& w = world();
  // Closing goes through UIMgr when there is one; otherwise the tip hides itself.
  if (UIMgr* ui = UIMgr::Instance(w)) ui->HideTip(UITipId::NoviceGuideTip);
  else NewUITip::Hide();
  w.Get<NoviceGuideMgr>().ResetGuideStep();
  w.Get<GameManager>().SetIsPause(false);
}

// Called on OnGuideStayAction. Only the drag steps lose their hint, which leaves the map clear for
// placing the trap; the pointer is not touched.
void NoviceGuideTip::CloseHintInTrapTeaching() {
  if (IsDragStep(curStep)) SetShown(guideHintGo, false);
}

}  // namespace game
