#include "core/services/PoolObject.h"

#include "core/services/PoolManager.h"
#include "engine/FieldVisitor.h"
#include "engine/World.h"

namespace game {

void PoolObject::VisitFields(engine::FieldVisitor& v) {
  v.Field("isAutoRecycle", isAutoRecycle);
  v.Field("lifeTime", lifeTime);
}

void PoolObject::OnEnable() { curTime = 0.0f; }

void PoolObject::Update() {
  if (!isAutoRecycle) return;
  curTime += world().time().deltaTime;
  // The return deactivates the object, which stops the count until it is handed out again.
  if (lifeTime < curTime) world().Get<PoolManager>().RecycleObject(gameObject());
}

}  // namespace game
