/*
 * Lists the UI and camera types in one function, each under a fixed string key.
 */
#include "engine/UIComponents.h"

#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/ComponentRegistry.h"
#include "engine/UIButton.h"
#include "engine/UICanvasGroup.h"
#include "engine/UIImage.h"
#include "engine/UIRawImage.h"
#include "engine/UIRect.h"
#include "engine/UIRectMask.h"
#include "engine/UIScrollView.h"
#include "engine/UISlider.h"
#include "engine/UIText.h"

namespace engine {

// Templates spell these strings, so a C++ class can be renamed freely while its string stays, but
// changing a string breaks data that uses it. Each type needs its full header above, as it is a
// template argument.
void RegisterUIComponents() {
  ComponentRegistry::Register<Camera>("Camera");
  ComponentRegistry::Register<Canvas>("Canvas");
  ComponentRegistry::Register<UIRect>("UIRect");
  ComponentRegistry::Register<UIImage>("UIImage");
  ComponentRegistry::Register<UIRawImage>("UIRawImage");
  ComponentRegistry::Register<UIText>("UIText");
  ComponentRegistry::Register<UIButton>("UIButton");
  ComponentRegistry::Register<UISlider>("UISlider");
  ComponentRegistry::Register<UIScrollView>("UIScrollView");
  ComponentRegistry::Register<UICanvasGroup>("UICanvasGroup");
  ComponentRegistry::Register<UIRectMask>("UIRectMask");
}

}  // namespace engine
