#pragma once
// Factories for the common tweens. Each returns a registered tween (stepped by the world's
// TweenManager from the next tween pass) with the default ease (OutQuad; sequences Linear).
// Transform tweens target the transform's GameObject: kill them with Kill(gameObject) and they
// end silently once it is destroyed. Getter/setter tweens target their owner object.
//   auto t = Tweens::DoLocalMoveX(panel->transform(), -12.5f, 0.5f);
//   auto s = Tweens::Sequence();
//   s->Append(Tweens::DoScale(tf, 1.2f, 0.2f))->Append(Tweens::DoScale(tf, 1.0f, 0.1f));
//   s->SetLoops(2)->OnComplete([&] { ... }, this);
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "engine/Sequence.h"
#include "engine/Transform.h"
#include "engine/Tween.h"

namespace engine {

/// How a rotation tween reaches its end angle.
enum class RotateMode {
  Fast,           // the shortest way (never more than 180 degrees about any axis)
  FastBeyond360,  // the Euler angles blend numerically, so -360 makes a full turn
  LocalAxisAdd,   // the end is an offset added about the local axes, from the start rotation
};

namespace Tweens {

// ---- getter/setter tweens (UI fields, materials, camera) ----
/// Tween a float field of owner (owner may be null: then get/set must outlive the tween).
TweenHandle DoFloat(Object* owner, std::function<float()> get, std::function<void(float)> set,
                    float to, float duration);
/// Tween a Vector2 field of owner (anchored position, texture offset).
TweenHandle DoVector2(Object* owner, std::function<Vector2()> get,
                      std::function<void(Vector2)> set, Vector2 to, float duration);
/// Tween a Vector3 field of owner.
TweenHandle DoVector3(Object* owner, std::function<Vector3()> get,
                      std::function<void(Vector3)> set, Vector3 to, float duration);
/// Tween a Color field of owner.
TweenHandle DoColor(Object* owner, std::function<Color()> get, std::function<void(Color)> set,
                    Color to, float duration);

// ---- position ----
/// Move to a world position.
TweenHandle DoMove(Transform& t, Vector3 to, float duration);
/// Move the world x (y, z) only.
TweenHandle DoMoveX(Transform& t, float to, float duration);
TweenHandle DoMoveY(Transform& t, float to, float duration);
TweenHandle DoMoveZ(Transform& t, float to, float duration);
/// Move to a local position.
TweenHandle DoLocalMove(Transform& t, Vector3 to, float duration);
/// Move the local x (y, z) only; tweens of different axes combine.
TweenHandle DoLocalMoveX(Transform& t, float to, float duration);
TweenHandle DoLocalMoveY(Transform& t, float to, float duration);
TweenHandle DoLocalMoveZ(Transform& t, float to, float duration);

// ---- scale ----
/// Scale to a local scale.
TweenHandle DoScale(Transform& t, Vector3 to, float duration);
/// Scale uniformly to a number.
TweenHandle DoScale(Transform& t, float to, float duration);
/// Scale one local axis only.
TweenHandle DoScaleX(Transform& t, float to, float duration);
TweenHandle DoScaleY(Transform& t, float to, float duration);
TweenHandle DoScaleZ(Transform& t, float to, float duration);

// ---- rotation ----
/// Rotate to world Euler angles (degrees).
TweenHandle DoRotate(Transform& t, Vector3 euler, float duration, RotateMode mode = RotateMode::Fast);
/// Rotate to local Euler angles (degrees).
TweenHandle DoLocalRotate(Transform& t, Vector3 euler, float duration,
                          RotateMode mode = RotateMode::Fast);
/// Rotate to a world rotation, the shortest way.
TweenHandle DoRotateQuaternion(Transform& t, Quaternion to, float duration);
/// Rotate to a local rotation, the shortest way.
TweenHandle DoLocalRotateQuaternion(Transform& t, Quaternion to, float duration);
/// Turn the local z (screen axis) Euler angle to z degrees, keeping the other axes.
TweenHandle DoLocalRotateZ(Transform& t, float z, float duration, RotateMode mode = RotateMode::Fast);

// ---- punch, jump, path ----
/// Shake the local position towards +punch and back, vibrato times, ending where it began.
/// elasticity (0..1) is how far it swings past the start on the way back.
TweenHandle DoPunchPosition(Transform& t, Vector3 punch, float duration, int vibrato = 10,
                            float elasticity = 1.0f);
/// Punch the local scale (see DoPunchPosition).
TweenHandle DoPunchScale(Transform& t, Vector3 punch, float duration, int vibrato = 10,
                         float elasticity = 1.0f);
/// Punch the local rotation by Euler degrees (see DoPunchPosition).
TweenHandle DoPunchRotation(Transform& t, Vector3 punch, float duration, int vibrato = 10,
                            float elasticity = 1.0f);
/// Jump to a world position in numJumps hops rising jumpPower above the straight line.
TweenHandle DoJump(Transform& t, Vector3 to, float jumpPower, int numJumps, float duration);
/// Jump to a local position (see DoJump).
TweenHandle DoLocalJump(Transform& t, Vector3 to, float jumpPower, int numJumps, float duration);
/// Move along a Catmull-Rom path from the current world position through points.
TweenHandle DoPath(Transform& t, std::vector<Vector3> points, float duration, int resolution = 10);
/// Move along a path in local space (see DoPath).
TweenHandle DoLocalPath(Transform& t, std::vector<Vector3> points, float duration,
                        int resolution = 10);

// ---- sequences and control ----
/// Make an empty, registered sequence in the current world.
std::shared_ptr<engine::Sequence> Sequence();
/// End the tweens of target (see TweenManager::Kill).
int Kill(const Object* target, bool complete = false);
/// End the tweens of a transform's object.
int Kill(const Transform& t, bool complete = false);
/// End the current world's tweens with this id.
int Kill(std::string_view id, bool complete = false);
int Kill(int id, bool complete = false);

/// Return the punch wave at position p (0..1): swings to 1 and back vibrato times, decaying to 0.
float PunchWave(float p, int vibrato, float elasticity);
/// Return the height factor of a jump at position p: numJumps arcs rising to 1, 0 at the ends.
float JumpArc(float p, int numJumps);

}  // namespace Tweens
}  // namespace engine
