#pragma once
// The game's caller of its own Java helper class on the Android side: opens the application's
// page in the system settings and joins the players' QQ group, through static calls on the
// engine's Java bridge. Reminders and the advertising-permission status have no effect on this
// platform. A scene component; the one created last is the static instance.
#include <string>

#include "engine/Component.h"
#include "engine/DateTime.h"

namespace engine {
class World;
}

namespace game {

class PlatformSendMessage : public engine::Behaviour<PlatformSendMessage> {
 public:
  /// The Java helper class.
  static constexpr const char* kJavaClass = "com.lomar.pervonda.LmBridge";
  /// The log warning when the messenger is missing or too old.
  static constexpr const char* kNoQQWarning = "未安装手Q或者版本不支持！";
  /// The daily reminder asked for when the application is paused.
  static constexpr const char* kReminderText = "忙完了没，来玩几局呗~";

  /// Return the instance of the current world, or nullptr when none was created.
  static PlatformSendMessage* Instance();
  /// Return the instance of world, or nullptr when none was created.
  static PlatformSendMessage* Instance(engine::World& world);

  /// Open the application's page in the system settings.
  void OpenAppSetting();
  /// Ask the messenger to join the group of the account's Android key; return its answer.
  bool JoinQQGroup();
  /// Join the group; warn in the log when the messenger refused.
  void OnClick();
  /// Return the advertising-permission status: always false on this platform.
  bool GetIOS_IDAFA_Status() const { return false; }
  /// Ask for a local reminder at a time of day: no effect on this platform.
  void NotificationMessage(const std::string& message, int hour, int min, int sec,
                           bool isRepeatDay, const std::string& title);
  /// Ask for a local reminder at a date: no effect on this platform.
  void NotificationMessage(const std::string& message, const engine::DateTime& newDate,
                           bool isRepeatDay, const std::string& title);
  /// Clear the local reminders: no effect on this platform.
  void CleanNotification();
  /// On pause ask for the daily 20:00 reminder (no effect here); resuming does nothing.
  void OnApplicationPause(bool paused);

  /// Return the Java class handle's name ("" until opened).
  const std::string& javaClass() const { return javaClass_; }

  /// The game's title, shown by a reminder (set on the scene object).
  std::string gameTitle;

  void VisitFields(engine::FieldVisitor& v) override;

 protected:
  void Awake() override;
  void Start() override;

 private:
  const std::string& Class();

  std::string javaClass_;
};

}  // namespace game
