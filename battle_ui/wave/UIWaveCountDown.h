#pragma once
// The count-down ring of the next-wave button: counts real time (20 s by default) unless the
// tutorial or settings tip is shown, then runs its callback.
#include <functional>

#include "engine/Component.h"
#include "engine/UIImage.h"

namespace game {

class UIWaveCountDown : public engine::Behaviour<UIWaveCountDown> {
 public:
  /// Length of a count in seconds.
  float totalTime = 20.0f;
  /// The ring.
  engine::Ref<engine::UIImage> fillImage;
  bool isCountDown = false;
  float curTime = 0.0f;
  /// Run when the count ends.
  std::function<void()> endClick;
  /// Length of the running count.
  float interialTotalTime = 20.0f;

  /// Start counting; callback runs when the count ends.
  void StartCountDown(std::function<void()> callback);
  /// End the count now and run its callback.
  void EndCountDown();

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
};

}  // namespace game
