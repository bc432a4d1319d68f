#include "core/startup/LoadingScene.h"

#include <functional>

#include "core/startup/LoadAsyncScene.h"
#include "core/startup/SceneNames.h"
#include "core/ui/UILayout.h"
#include "engine/Animation.h"
#include "engine/Canvas.h"
#include "engine/UIRect.h"
#include "engine/World.h"

namespace game {

namespace {
using engine::GameObject;
using engine::Vector2;

// The bar's clip loops under the fill; its length is the artwork's.
constexpr float kBarClipLength = 1.0f;

// A full-screen panel: a dim blocker that swallows taps, and a framed box in the middle.
GameObject* Panel(GameObject& root, const std::string& name, Vector2 boxSize) {
  GameObject* panel = UILayout::Stretched(root, name);
  panel->AddComponent<engine::UIImage>()->color = {0, 0, 0, 0.6f};
  UILayout::Image(*panel, "Box", {0, 0}, boxSize, "panel")->raycastTarget = false;
  panel->SetActive(false);
  return panel;
}

void Bind(engine::UIButton* button, LoadAsyncScene* c, void (LoadAsyncScene::*handler)()) {
  engine::Ref<LoadAsyncScene> ref(c);
  button->onClick.Add(c, [ref, handler] {
    if (LoadAsyncScene* s = ref.Get()) (s->*handler)();
  });
}
}  // namespace

void BuildLoadingScene(engine::World& world) {
  GameObject* root = world.CreateObject(SceneNames::kLoading);
  root->SetActive(false);  // wired up before anything of it wakes
  root->AddComponent<engine::Canvas>();
  auto* c = root->AddComponent<LoadAsyncScene>();
  c->nextSceneName = SceneNames::kGame;

  UILayout::Image(*root, "Background", {0, 0}, {1080, 1920}, "loading_bg")->raycastTarget = false;
  UILayout::Label(*root, "Title", {0, 500}, {900, 160}, "Chicken Defence");

  GameObject* bar = UILayout::Element(*root, "Bar", {0, -600}, {800, 48});
  bar->AddComponent<engine::UIImage>()->sprite = "loading_bar_bg";
  engine::UIImage* fill = UILayout::Image(*bar, "Fill", {0, 0}, {800, 48}, "loading_bar");
  fill->type = engine::UIImage::Type::Filled;
  fill->SetFillAmount(0.0f);
  fill->raycastTarget = false;
  auto* anim = fill->gameObject()->AddComponent<engine::Animation>();
  anim->SetPlayAutomatically(false);
  anim->AddClip(LoadAsyncScene::kBarClip, kBarClipLength, engine::WrapMode::Loop);
  c->fillImage = fill;
  c->fillAnimation = anim;
  c->progress = UILayout::Label(*root, "Progress", {0, -660}, {300, 60}, "0 %");
  c->logText = UILayout::Label(*root, "Log", {0, -720}, {900, 60}, "");

  Bind(UILayout::Button(*root, "AgeTipBtn", {420, 860}, {160, 100}, "12+"), c,
       &LoadAsyncScene::Btn_OnOpenAgeTipClick);

  GameObject* privacy = Panel(*root, "PrivacyPolicy", {900, 1000});
  UILayout::Label(*privacy, "Title", {0, 400}, {800, 100}, "Privacy Policy");
  UILayout::Label(*privacy, "Message", {0, 150}, {800, 360},
                  "Before you play, please read our Privacy Policy and User Agreement. "
                  "Tap Accept to agree and start the game.");
  Bind(UILayout::Button(*privacy, "PrivacyBtn", {-200, -100}, {360, 100}, "Privacy Policy"), c,
       &LoadAsyncScene::Btn_OnPrivacyClick);
  Bind(UILayout::Button(*privacy, "UserAgreementBtn", {200, -100}, {360, 100}, "User Agreement"), c,
       &LoadAsyncScene::Btn_OnUserAgreementClick);
  Bind(UILayout::Button(*privacy, "AcceptBtn", {0, -350}, {420, 120}, "Accept"), c,
       &LoadAsyncScene::Btn_OnAcceptClick);
  c->privacyPolicyGo = privacy;

  GameObject* age = Panel(*root, "AgeTip", {800, 600});
  UILayout::Label(*age, "Message", {0, 100}, {700, 200}, "This game is suitable for ages 12 and up.");
  Bind(UILayout::Button(*age, "CloseBtn", {0, -180}, {360, 100}, "Close"), c,
       &LoadAsyncScene::Btn_OnCloseAgeTipClick);
  c->ageTipPanel = age;

  GameObject* idfa = Panel(*root, "IDFAPanel", {800, 600});
  UILayout::Label(*idfa, "Message", {0, 100}, {700, 200},
                  "Allow tracking to get ads that suit you better.");
  Bind(UILayout::Button(*idfa, "NextBtn", {0, -180}, {360, 100}, "Next"), c,
       &LoadAsyncScene::Btn_OnNextClick);
  c->idfaPanelGo = idfa;

  GameObject* realName = Panel(*root, "RealNamePanel", {800, 600});
  UILayout::Label(*realName, "Message", {0, 100}, {700, 200}, "Please verify your identity to play.");
  Bind(UILayout::Button(*realName, "OkBtn", {0, -180}, {360, 100}, "OK"), c,
       &LoadAsyncScene::ClickRealNameBtn);
  c->realNameGamePanel = realName;

  GameObject* network = Panel(*root, "NetWorkPanel", {800, 600});
  UILayout::Label(*network, "Message", {0, 100}, {700, 200}, "Please check your network connection.");
  c->netWorkGo = network;

  root->SetActive(true);
}

}  // namespace game
