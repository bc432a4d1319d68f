/*
 * Binds four component types to string names in the component registry. The names are plain
 * literals, so renaming a class does not change the name it is registered under.
 */
#include "screens/gifts/GiftComponents.h"

#include "engine/ComponentRegistry.h"
#include "screens/gifts/AdvertiseGiftControl.h"
#include "screens/gifts/AdvertiseGiftItem.h"
#include "screens/gifts/AdvertiseGiftTip.h"
#include "screens/gifts/UIGiftItem.h"

namespace game {

void RegisterGiftComponents() {
  using engine::ComponentRegistry;
  ComponentRegistry::Register<AdvertiseGiftControl>("AdvertiseGiftControl");
  ComponentRegistry::Register<AdvertiseGiftItem>("AdvertiseGiftItem");
  ComponentRegistry::Register<AdvertiseGiftTip>("AdvertiseGiftTip");
  ComponentRegistry::Register<UIGiftItem>("UIGiftItem");
}

}  // namespace game
