/*
 * Enters the component types of the settings and information tips in the engine's
 * ComponentRegistry, each under a string equal to its class name.
 */
#include "screens/settings/SettingsComponents.h"

#include "engine/ComponentRegistry.h"
#include "screens/settings/AgeTip.h"
#include "screens/settings/ContactTip.h"
#include "screens/settings/DiscussTip.h"
#include "screens/settings/IDFAAwardTip.h"
#include "screens/settings/IDFAPanel.h"
#include "screens/settings/PrivacySettingsTip.h"
#include "screens/settings/SettingTip.h"
#include "screens/settings/ShakeHintTip.h"
#include "screens/settings/UIStartItem.h"

namespace game {

void RegisterSettingsComponents() {
  using engine::ComponentRegistry;
  // The names are plain strings, so renaming a class does not rename its entry. A component added
  // to this group needs a line of its own here.
  ComponentRegistry::Register<SettingTip>("SettingTip");
  ComponentRegistry::Register<AgeTip>("AgeTip");
  ComponentRegistry::Register<PrivacySettingsTip>("PrivacySettingsTip");
  ComponentRegistry::Register<ContactTip>("ContactTip");
  ComponentRegistry::Register<DiscussTip>("DiscussTip");
  ComponentRegistry::Register<UIStartItem>("UIStartItem");
  ComponentRegistry::Register<IDFAAwardTip>("IDFAAwardTip");
  ComponentRegistry::Register<ShakeHintTip>("ShakeHintTip");
  ComponentRegistry::Register<IDFAPanel>("IDFAPanel");
}

}  // namespace game
