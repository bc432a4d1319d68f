#pragma once
// The battle camera hub: the level's camera pose, turning the pivot, the end-of-battle zoom, the
// map-change quake effect, the developer camera and the pinch-zoom helpers. Pan and pinch
// gestures of the platform's touch controller stand still while IsDrag is set.
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class Camera;
class GameObject;
class World;
}  // namespace engine

namespace game {

class InputTouch : public engine::Behaviour<InputTouch> {
 public:
  /// Return the hub of the current world's battle scene, or nullptr.
  static InputTouch* Instance();
  /// Return the hub of world's battle scene, or nullptr.
  static InputTouch* Instance(engine::World& world);

  /// The pivot that turning rotates (scene); the hub's own object when not set.
  engine::Ref<engine::GameObject> rotateTrans;
  /// The pivot that panning moves (scene).
  engine::Ref<engine::GameObject> moveTrans;
  float moveSpeed = 10.0f;
  /// Allowed world x and z of moveTrans.
  engine::Vector2 horizonClamp{6.0f, 11.0f};
  engine::Vector2 vertialClamp{5.0f, 16.0f};
  /// Degrees per second of the hold-to-turn buttons.
  float rotateSpeed = 90.0f;
  /// Seconds since the pointer last went down (or the slider last moved).
  float waitTime = 0.0f;
  /// A trap is being dragged: the camera gestures stand still.
  bool IsDrag = false;
  /// The camera is being turned.
  bool IsRotate = false;
  /// The main, user-interface and tutorial guide cameras (scene).
  engine::Ref<engine::Camera> m_Camera, m_UICamera, m_GuideCamera;
  /// The battle camera's object when no main camera is set (older scenes); else unused.
  engine::Ref<engine::GameObject> cameraTrans;
  /// Allowed field of view, and the one the zoom aims at.
  engine::Vector2 zoomClamp{20.0f, 30.0f};
  float distance = 23.0f;
  float scaleFactor = 0.05f;
  engine::Vector2 oldPosition1, oldPosition2;
  bool isEnterTouch = false;
  float currentVelocity = 0.0f;
  float smooth = 0.1f;
  /// The developer camera's object and camera (scene), and whether it is on.
  engine::Ref<engine::GameObject> GM_CameraGo;
  engine::Ref<engine::Camera> gm_Camera;
  bool isGMCamera = false;

  /// Field of view the end-of-battle zoom reaches, and its duration.
  static constexpr float kEndZoomFov = 32.6f;
  static constexpr float kEndZoomTime = 3.0f;

  /// Put the main camera at a level's local position and Euler rotation (degrees).
  void SetCameraPositionByLevel(engine::Vector3 position, engine::Vector3 rotation);
  /// Give the user-interface and guide cameras the main camera's local pose.
  void FollowUICamera();
  /// Set the pivot's world yaw to angle degrees.
  void CameraRotate(float angle);
  /// Turn the pivot by rotateSpeed x frame time x mul degrees.
  void CamerateRotate(int mul);
  /// Show the map controller's quake effect at the main camera.
  void CreateQuakeEffect();
  /// Start the end-of-battle zoom of the field of view.
  void MainCameraFieldOfViewMove();
  /// Turn the developer camera off and give it the main camera's pose.
  void InitGMCamera();
  /// Toggle the developer camera (isGM), or turn it off.
  void SetGMCamera(bool isGM);
  /// Return whether the developer camera is on.
  bool IsOpenGMCamera() const { return isGMCamera; }
  /// Pan moveTrans by a pointer delta (x, y) in this frame, clamped to the allowed area.
  void Move(engine::Vector2 axes);
  /// Pinch: aim the zoom by the change of distance between two touches (count = touches).
  void UpdateCameraZoom(int count, engine::Vector2 touch1, engine::Vector2 touch2);
  /// Move the field of view smoothly towards distance; the other cameras copy it.
  void UpdateCameraFieldOfView();

  /// Return the main camera's object (cameraTrans or the hub when no camera is set).
  engine::GameObject* MainCameraObject() const;

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void Awake() override;
  void Start() override;
  void LateUpdate() override;
};

}  // namespace game
