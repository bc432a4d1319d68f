/*
 * Forwards each call to the TimeState of the world that is current at that moment, so the answers
 * follow a change of world.
 */
#include "engine/Time.h"

#include "engine/World.h"

namespace engine {

float Time::deltaTime() { return World::Current().time().deltaTime; }
float Time::unscaledDeltaTime() { return World::Current().time().unscaledDeltaTime; }
float Time::timeScale() { return World::Current().time().timeScale; }
// A NaN scale fails the comparison too and is stored as 0.
void Time::setTimeScale(float s) { World::Current().time().timeScale = s > 0.0f ? s : 0.0f; }
double Time::time() { return World::Current().time().time; }
double Time::unscaledTime() { return World::Current().time().unscaledTime; }
int64_t Time::frameCount() { return World::Current().time().frameCount; }

}  // namespace engine
