/*
 * Reports a click on the button found on the same object to analytics, then switches to the
 * opponents screen; where no button is found, nothing is subscribed.
 */
#include "leagues_shop/favorites/open_level_opponents.h"

#include "analytics/tavlin_events.h"
#include "engine/ui/button.h"
#include "foundation/app_globals.h"
#include "shell/app_root/tavlin_app_root.h"

namespace tavlin {

TAVLIN_QML_TYPE(OpenLevelOpponents)

void OpenLevelOpponents::Start() {
  if (auto* button = GetComponent<Button>())
    button->OnClick.Add(this, &OpenLevelOpponents::HandleBtnFriends);
}

void OpenLevelOpponents::HandleBtnFriends() {
  TavlinEvents::MoreOpponents();
  TavlinAppRoot::Root()->SwitchToLevel(AppGlobals::LEVEL_OPPONENTS);
}

}  // namespace tavlin

#include "moc_open_level_opponents.cpp"
