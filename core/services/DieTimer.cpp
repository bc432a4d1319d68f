#include "core/services/DieTimer.h"

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/World.h"

namespace game {

void DieTimer::VisitFields(engine::FieldVisitor& v) {
  v.Field("isHide", isHide);
  v.Field("dieTime", dieTime);
}

void DieTimer::Update() {
  // The test comes before the count, so the object goes in the first frame that begins with
  // dieTime counted; a hidden object restarts from 0 plus this frame for its next showing.
  if (_curTime >= dieTime) {
    if (isHide) gameObject()->SetActive(false);
    else world().Destroy(gameObject());
    _curTime = 0.0f;
  }
  _curTime += world().time().deltaTime;
}

}  // namespace game
