#pragma once
// The game scene's launch component: three developer switches set on the scene object; when
// created it sends the attribution login event; when it starts it records the sign-in day,
// applies the log switch and the one-time developer grant, keeps the screen awake and, from
// level 4 on, opens the sign-in dialog when a sign-in award is due.
#include "engine/Component.h"
#include "engine/Routine.h"

namespace engine {
class World;
}

namespace game {

class Launch : public engine::Behaviour<Launch> {
 public:
  /// The settings key of the developer grant (1 once granted).
  static constexpr const char* Key_Wickmere_ResourceTest = "Key_Wickmere_ResourceTest";
  /// The grant: gold, diamonds and shards of every card.
  static constexpr int kTestGold = 1000000000;
  static constexpr int kTestDiamonds = 10000000;
  static constexpr int kTestCardShards = 1000000;
  /// The level whose pass lets the sign-in dialog open at start.
  static constexpr int kSignInLevel = 4;

  /// Return the launch component of the current world's game scene, or nullptr.
  static Launch* Instance();
  /// Return the launch component of world, or nullptr.
  static Launch* Instance(engine::World& world);

  /// Whether the tutorial runs (copied into the tutorial manager when created).
  bool isOpenNoviceGuide = false;
  /// Developer switch: grant resources once; other screens read it (free battles, videos).
  bool isResourceTest = false;
  /// The log switch.
  bool isDebug = false;

  /// True once the start-up routine has run to its end.
  bool started() const { return done_; }

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Routine Run();
  engine::Routine LoadingRoutine();
  void GrantResources();
  bool done_ = false;
};

}  // namespace game
