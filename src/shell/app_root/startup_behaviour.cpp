/*
 * Makes itself the app root's delegate on start, so that the outcome of the login check arrives
 * here: success leads to the entry view, while a failure is logged and leads to the login level.
 */
#include "shell/app_root/startup_behaviour.h"

#include "engine/core/log.h"
#include "foundation/app_globals.h"
#include "shell/app_root/error_text.h"
#include "shell/app_root/tavlin_app_root.h"

namespace tavlin {

TAVLIN_QML_TYPE(StartupBehaviour)

void StartupBehaviour::Start() { TavlinAppRoot::Root()->SetAppDelegate(this); }

void StartupBehaviour::OnTavlinLoginSuccess() { TavlinAppRoot::Root()->SwitchToEntryView(); }

void StartupBehaviour::OnTavlinLoginFailed(LoginErrorType type,
                                           const std::shared_ptr<dto::ErrorResponseDto>& error) {
  Log::Warning("login failed ({0}): {1} - ", type, ErrorText(error.get()));
  TavlinAppRoot::Root()->SwitchToLevel(AppGlobals::LEVEL_LOGIN);
}

}  // namespace tavlin

#include "moc_startup_behaviour.cpp"
