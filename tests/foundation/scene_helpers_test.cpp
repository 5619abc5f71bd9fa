/*
 * Small scene helpers act on real objects: one hides its object by a configuration flag once the
 * scene has stepped, the other places an item within its parent at once.
 */
#include <gtest/gtest.h>

#include "engine/scene/rect_transform.h"
#include "foundation/config/config_manager.h"
#include "foundation/config/de_activate_on_config_parameter_script.h"
#include "foundation/utils/item_state.h"
#include "support/ui.h"

namespace tavlin::test {
namespace {

TEST(DeActivateOnConfigParameterScript, HidesItsObjectWhenTheSettingDiffersFromInvert) {
  Ui ui;
  for (const bool setting : {false, true}) {
    for (const bool invert : {false, true}) {
      ConfigManager::Config().SetBool("DEBUG_ENABLED", setting);
      SceneObject* object = CreateObject("debugPanel");
      auto* script = AddComponent<DeActivateOnConfigParameterScript>(object);
      script->configParameter = "DEBUG_ENABLED";
      script->invert = invert;
      ui.Step();
      // The object stays visible when both flags agree, so false with false shows it and true with
      // false hides it.
      EXPECT_EQ(IsActive(object), setting == invert);
    }
  }
}

TEST(ItemState, RestoresOnlyThePositionAndTheScale) {
  Ui ui;
  SceneObject* holder = CreateObject("holder");
  holder->setSize({200, 100});
  SceneObject* item = CreateObject("item", holder);
  item->setSize({20, 20});

  ItemState({30, 10}, {2, 3}).applyOnItem(item);
  // The offset runs from the parent's centre to the item's, with y pointing up, while `position`
  // is the top left corner: 100 + 30 - 10 = 120 and 50 - 10 - 10 = 30.
  EXPECT_EQ(item->position(), QPointF(120, 30));
  EXPECT_EQ(RectTransform::Of(item).localScale(), QPointF(2, 3));
  EXPECT_EQ(item->parentItem(), holder);
  EXPECT_EQ(item->opacity(), 1);
}

}  // namespace
}  // namespace tavlin::test
