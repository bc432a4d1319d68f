/*
 * Builds tweens from a getter for the start, a setter for the steps and an end value. Transform
 * factories pass a reader and a writer to Field, which guards them with a Ref; Make then sets the
 * target and registers the tween. Punch, Jump and DoLocalRotateZ add a shape, end rule or relative
 * flag after registering, which works because the first step comes in a later pass. Some rotation
 * getters also save the start rotation in state shared with their setter, so the getter has to run
 * first. Getter/setter factories hand over to Tween::To, and paths use PathTween.
 */
#include "engine/Tweens.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/PathTween.h"
#include "engine/TweenManager.h"
#include "engine/ValueTween.h"

namespace engine::Tweens {

namespace {

// Returns the concrete ValueTween<T> instead of a TweenHandle, so that callers can still set a
// shape or an end rule, which depend on T.
template <class T>
std::shared_ptr<ValueTween<T>> Make(Object* owner, std::function<T()> get,
                                    std::function<void(T)> set, T to, float duration) {
  auto tw = std::make_shared<ValueTween<T>>(std::move(get), std::move(set), to, duration);
  tw->SetTarget(owner);
  TweenManager::Register(tw, owner);
  return tw;
}

// A tween of one transform field. The object is reached through a Ref at every read and write,
// so a destroyed object is never touched (the tween also ends on its next step).
template <class T, class Read, class Write>
std::shared_ptr<ValueTween<T>> Field(Transform& t, T to, float duration, Read read, Write write) {
  GameObject* owner = t.gameObject();
  Ref<GameObject> go(owner);
  return Make<T>(
      owner,
      [go, read]() -> T {
        GameObject* g = go.Get();
        // T{} only fills the return value once the object is gone; the setter below then writes
        // nothing, so it can't reach a transform.
        return g ? read(g->transform()) : T{};
      },
      [go, write](T v) {
        if (GameObject* g = go.Get()) write(g->transform(), v);
      },
      to, duration);
}

template <class Read, class Write>
TweenHandle Axis(Transform& t, float to, float duration, Read read, Write write) {
  return Field<float>(t, to, duration, read, write);
}

// The chained conditional yields a reference to one component, which is assigned in place. v is a
// copy, so the caller's vector stays as it was. An axis other than 0 or 1 means z, as in AxisOf.
Vector3 WithAxis(Vector3 v, int axis, float value) {
  (axis == 0 ? v.x : axis == 1 ? v.y : v.z) = value;
  return v;
}
float AxisOf(Vector3 v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }

// The setter reads the whole position again at each write and replaces one component. An x tween
// writing 3 at (1, 5, 0) gives (3, 5, 0), so a y tween running on the same object keeps its
// progress. Storing the full start vector instead would make the two overwrite each other.
TweenHandle MoveAxis(Transform& t, int axis, float to, float duration, bool local) {
  return Axis(
      t, to, duration,
      [axis, local](Transform& tf) { return AxisOf(local ? tf.localPosition() : tf.position(), axis); },
      [axis, local](Transform& tf, float v) {
        if (local) tf.SetLocalPosition(WithAxis(tf.localPosition(), axis, v));
        else tf.SetPosition(WithAxis(tf.position(), axis, v));
      });
}

TweenHandle ScaleAxis(Transform& t, int axis, float to, float duration) {
  return Axis(
      t, to, duration, [axis](Transform& tf) { return AxisOf(tf.localScale(), axis); },
      [axis](Transform& tf, float v) { tf.SetLocalScale(WithAxis(tf.localScale(), axis, v)); });
}

TweenHandle Rotate(Transform& t, Vector3 euler, float duration, RotateMode mode, bool local) {
  switch (mode) {
    case RotateMode::FastBeyond360:
      // Blending the angles as plain numbers keeps whole turns: y from 0 to 360 spins once. It
      // also takes the long way when the numbers say so: 350 to 10 runs back through 340 degrees.
      return Field<Vector3>(
          t, euler, duration,
          [local](Transform& tf) { return local ? tf.localEulerAngles() : tf.eulerAngles(); },
          [local](Transform& tf, Vector3 e) {
            if (local) tf.SetLocalEulerAngles(e);
            else tf.SetEulerAngles(e);
          });
    case RotateMode::LocalAxisAdd: {
      // Tween an offset from zero and compose it with the rotation read at begin.
      auto q0 = std::make_shared<Quaternion>();
      // The blended value is the offset, not the rotation. With euler (0, 90, 0), a value of (0,
      // 45, 0) writes q0 * Euler(0, 45, 0). Composing with the saved q0 rather than the current
      // rotation keeps the steps from piling up.
      return Field<Vector3>(
          t, euler, duration,
          [q0, local](Transform& tf) {
            *q0 = local ? tf.localRotation() : tf.rotation();
            return Vector3{};
          },
          [q0, local](Transform& tf, Vector3 e) {
            Quaternion q = *q0 * Quaternion::Euler(e);
            if (local) tf.SetLocalRotation(q);
            else tf.SetRotation(q);
          });
    }
    // A quaternion holds an orientation without a turn count, so an end of 360 degrees is the same
    // as 0 and gives no spin here; use FastBeyond360 for that.
    case RotateMode::Fast:
    default:
      return Field<Quaternion>(
          t, Quaternion::Euler(euler), duration,
          [local](Transform& tf) { return local ? tf.localRotation() : tf.rotation(); },
          [local](Transform& tf, Quaternion q) {
            if (local) tf.SetLocalRotation(q);
            else tf.SetRotation(q);
          });
  }
}

// The end value passed to Field is an amplitude, not a destination: the shape adds amount * wave
// to the start. With start 2, amount 4 and a wave of 0.975 the field reads 5.9. The wave is 0 at p
// = 1, so the field lands on its start again.
template <class Read, class Write>
TweenHandle Punch(Transform& t, Vector3 punch, float duration, int vibrato, float elasticity,
                  Read read, Write write) {
  auto tw = Field<Vector3>(t, punch, duration, read, write);
  tw->SetShape([vibrato, elasticity](const Vector3& start, const Vector3& amount, float p) {
    return start + amount * PunchWave(p, vibrato, elasticity);
  });
  return tw;
}

TweenHandle Jump(Transform& t, Vector3 to, float jumpPower, int numJumps, float duration,
                 bool local) {
  auto tw = Field<Vector3>(
      t, to, duration,
      [local](Transform& tf) { return local ? tf.localPosition() : tf.position(); },
      [local](Transform& tf, Vector3 v) {
        if (local) tf.SetLocalPosition(v);
        else tf.SetPosition(v);
      });
  // An infinite or NaN power would spoil y on every step, so it becomes 0 and the jump turns into
  // a flat move.
  float power = std::isfinite(jumpPower) ? jumpPower : 0.0f;
  // A shape replaces the normal blend, so Blend is called here for the straight line and the arc
  // goes on top of y. From y 0 to 2 with power 3 and one jump, halfway gives 1 + 3 * 1 = 4. The
  // arc is 0 at the end, so the tween lands exactly on the target.
  tw->SetShape([power, numJumps](const Vector3& start, const Vector3& end, float p) {
    Vector3 v = ValueTween<Vector3>::Blend(start, end, p);
    v.y += power * JumpArc(p, numJumps);
    return v;
  });
  return tw;
}

TweenHandle Path(Transform& t, std::vector<Vector3> points, float duration, int resolution,
                 bool local) {
  // Doesn't go through Make: PathTween takes the object and the space itself, so there is no
  // getter or setter to wrap and only the registration is left to do.
  auto tw = std::make_shared<PathTween>(t.gameObject(), std::move(points), duration, local,
                                        resolution);
  TweenManager::Register(tw, t.gameObject());
  return tw;
}

}  // namespace

// ---------------------------------------------------------------- getter/setter

TweenHandle DoFloat(Object* owner, std::function<float()> get, std::function<void(float)> set,
                    float to, float duration) {
  return Tween::To(owner, std::move(get), std::move(set), to, duration);
}
TweenHandle DoVector2(Object* owner, std::function<Vector2()> get,
                      std::function<void(Vector2)> set, Vector2 to, float duration) {
  return Tween::To(owner, std::move(get), std::move(set), to, duration);
}
TweenHandle DoVector3(Object* owner, std::function<Vector3()> get,
                      std::function<void(Vector3)> set, Vector3 to, float duration) {
  return Tween::To(owner, std::move(get), std::move(set), to, duration);
}
TweenHandle DoColor(Object* owner, std::function<Color()> get, std::function<void(Color)> set,
                    Color to, float duration) {
  return Tween::To(owner, std::move(get), std::move(set), to, duration);
}

// ---------------------------------------------------------------- position, scale

TweenHandle DoMove(Transform& t, Vector3 to, float duration) {
  return Field<Vector3>(
      t, to, duration, [](Transform& tf) { return tf.position(); },
      [](Transform& tf, Vector3 v) { tf.SetPosition(v); });
}
TweenHandle DoMoveX(Transform& t, float to, float duration) { return MoveAxis(t, 0, to, duration, false); }
TweenHandle DoMoveY(Transform& t, float to, float duration) { return MoveAxis(t, 1, to, duration, false); }
TweenHandle DoMoveZ(Transform& t, float to, float duration) { return MoveAxis(t, 2, to, duration, false); }

TweenHandle DoLocalMove(Transform& t, Vector3 to, float duration) {
  return Field<Vector3>(
      t, to, duration, [](Transform& tf) { return tf.localPosition(); },
      [](Transform& tf, Vector3 v) { tf.SetLocalPosition(v); });
}
TweenHandle DoLocalMoveX(Transform& t, float to, float duration) { return MoveAxis(t, 0, to, duration, true); }
TweenHandle DoLocalMoveY(Transform& t, float to, float duration) { return MoveAxis(t, 1, to, duration, true); }
TweenHandle DoLocalMoveZ(Transform& t, float to, float duration) { return MoveAxis(t, 2, to, duration, true); }

TweenHandle DoScale(Transform& t, Vector3 to, float duration) {
  return Field<Vector3>(
      t, to, duration, [](Transform& tf) { return tf.localScale(); },
      [](Transform& tf, Vector3 v) { tf.SetLocalScale(v); });
}
TweenHandle DoScale(Transform& t, float to, float duration) {
  return DoScale(t, Vector3{to, to, to}, duration);
}
TweenHandle DoScaleX(Transform& t, float to, float duration) { return ScaleAxis(t, 0, to, duration); }
TweenHandle DoScaleY(Transform& t, float to, float duration) { return ScaleAxis(t, 1, to, duration); }
TweenHandle DoScaleZ(Transform& t, float to, float duration) { return ScaleAxis(t, 2, to, duration); }

// ---------------------------------------------------------------- rotation

TweenHandle DoRotate(Transform& t, Vector3 euler, float duration, RotateMode mode) {
  return Rotate(t, euler, duration, mode, false);
}
TweenHandle DoLocalRotate(Transform& t, Vector3 euler, float duration, RotateMode mode) {
  return Rotate(t, euler, duration, mode, true);
}
TweenHandle DoRotateQuaternion(Transform& t, Quaternion to, float duration) {
  // The end is normalised first because a caller may pass a quaternion that isn't of unit length.
  return Field<Quaternion>(
      t, to.Normalized(), duration, [](Transform& tf) { return tf.rotation(); },
      [](Transform& tf, Quaternion q) { tf.SetRotation(q); });
}
TweenHandle DoLocalRotateQuaternion(Transform& t, Quaternion to, float duration) {
  return Field<Quaternion>(
      t, to.Normalized(), duration, [](Transform& tf) { return tf.localRotation(); },
      [](Transform& tf, Quaternion q) { tf.SetLocalRotation(q); });
}

TweenHandle DoLocalRotateZ(Transform& t, float z, float duration, RotateMode mode) {
  // Turn about the local z axis from the rotation read at begin, so x and y stay exactly as
  // they were (Euler z is applied first, so adding to it is a right-multiplication).
  struct Start { Quaternion q; float z = 0.0f; };
  // Both lambdas must see the same Start, yet each is stored in its own std::function, so they
  // share it through a pointer instead of capturing copies.
  auto st = std::make_shared<Start>();
  auto tw = Field<float>(
      t, z, duration,
      [st](Transform& tf) {
        st->q = tf.localRotation();
        st->z = tf.localEulerAngles().z;
        return st->z;
      },
      [st](Transform& tf, float v) {
        // v is an absolute z angle, so the start angle is taken off to get the turn: with a start
        // of 30 and v at 50, the saved rotation is turned by 20 degrees.
        tf.SetLocalRotation(st->q * Quaternion::AngleAxis(v - st->z, Vector3::forward()));
      });
  // Fast moves the end to the nearest equal angle: from 350 to 10, DeltaAngle is 20 and the end
  // becomes 370, a turn of 20 instead of -340. LocalAxisAdd reads z as an offset from the start.
  // FastBeyond360 needs neither and blends to z as given.
  if (mode == RotateMode::Fast)
    tw->SetEndRule([](const float& s, const float& e) { return s + Mathf::DeltaAngle(s, e); });
  else if (mode == RotateMode::LocalAxisAdd)
    tw->SetRelative(true);
  return tw;
}

// ---------------------------------------------------------------- punch, jump, path

float PunchWave(float p, int vibrato, float elasticity) {
  // Written as !(p > 0) so that NaN also returns 0. The exact 0 at the end matters, since Punch
  // relies on it to restore the start value.
  if (!(p > 0.0f) || p >= 1.0f) return 0.0f;
  int v = std::clamp(vibrato, 1, 100);
  float e = elasticity >= 0.0f ? std::min(elasticity, 1.0f) : 0.0f;  // NaN reads as 0
  float s = std::sin(2.0f * Mathf::PI * static_cast<float>(v) * p);
  // Only the swing behind the start is scaled; at elasticity 0 the value never goes below the
  // start.
  if (s < 0.0f) s *= e;
  return s * (1.0f - p);
}

// f is the position inside the current hop, and 4f(1 - f) is a parabola that peaks at 1. With two
// jumps, p = 0.25 gives f = 0.5 and height 1, p = 0.5 touches down at 0, and p = 0.75 peaks again.
float JumpArc(float p, int numJumps) {
  if (!(p > 0.0f) || p >= 1.0f) return 0.0f;
  float n = static_cast<float>(std::clamp(numJumps, 1, 100));
  float f = p * n - std::floor(p * n);
  return 4.0f * f * (1.0f - f);
}

TweenHandle DoPunchPosition(Transform& t, Vector3 punch, float duration, int vibrato,
                            float elasticity) {
  return Punch(
      t, punch, duration, vibrato, elasticity, [](Transform& tf) { return tf.localPosition(); },
      [](Transform& tf, Vector3 v) { tf.SetLocalPosition(v); });
}

TweenHandle DoPunchScale(Transform& t, Vector3 punch, float duration, int vibrato,
                         float elasticity) {
  return Punch(
      t, punch, duration, vibrato, elasticity, [](Transform& tf) { return tf.localScale(); },
      [](Transform& tf, Vector3 v) { tf.SetLocalScale(v); });
}

TweenHandle DoPunchRotation(Transform& t, Vector3 punch, float duration, int vibrato,
                            float elasticity) {
  // Punches an Euler offset around zero, not the angles themselves, and composes it with the
  // rotation saved by the getter. The offset returns to zero, which leaves the start rotation.
  auto q0 = std::make_shared<Quaternion>();
  return Punch(
      t, punch, duration, vibrato, elasticity,
      [q0](Transform& tf) {
        *q0 = tf.localRotation();
        return Vector3{};
      },
      [q0](Transform& tf, Vector3 e) { tf.SetLocalRotation(*q0 * Quaternion::Euler(e)); });
}

TweenHandle DoJump(Transform& t, Vector3 to, float jumpPower, int numJumps, float duration) {
  return Jump(t, to, jumpPower, numJumps, duration, false);
}
TweenHandle DoLocalJump(Transform& t, Vector3 to, float jumpPower, int numJumps, float duration) {
  return Jump(t, to, jumpPower, numJumps, duration, true);
}

TweenHandle DoPath(Transform& t, std::vector<Vector3> points, float duration, int resolution) {
  return Path(t, std::move(points), duration, resolution, false);
}
TweenHandle DoLocalPath(Transform& t, std::vector<Vector3> points, float duration,
                        int resolution) {
  return Path(t, std::move(points), duration, resolution, true);
}

// ---------------------------------------------------------------- sequences, control

std::shared_ptr<engine::Sequence> Sequence() {
  auto s = std::make_shared<engine::Sequence>();
  // A sequence has no object to name a world, so it goes to the current world's manager.
  TweenManager::Register(s, nullptr);
  return s;
}

// The manager comes from the target's own world, which may differ from the current one. The id
// overloads below have no object to ask and search the current world only. Without a manager
// nothing is ended and the result is 0.
int Kill(const Object* target, bool complete) {
  TweenManager* m = TweenManager::For(target);
  return m ? m->Kill(target, complete) : 0;
}
int Kill(const Transform& t, bool complete) { return Kill(t.gameObject(), complete); }
int Kill(std::string_view id, bool complete) {
  TweenManager* m = TweenManager::For(nullptr);
  return m ? m->Kill(id, complete) : 0;
}
int Kill(int id, bool complete) {
  TweenManager* m = TweenManager::For(nullptr);
  return m ? m->Kill(id, complete) : 0;
}

}  // namespace engine::Tweens
