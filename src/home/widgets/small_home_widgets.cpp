/*
 * Drives small home screen widgets through animator parameters, a launcher call and a stored
 * preference. The animator is used without a null check, so the panel and the blazon each need one
 * that `GetComponent` finds.
 */
#include "home/widgets/small_home_widgets.h"

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "foundation/preferences/user_preference_utils.h"
#include "home/launcher/game_launcher_service.h"

namespace tavlin {

TAVLIN_QML_TYPE(CtrlerPanelNewPlayer)
TAVLIN_QML_TYPE(BlazonController)
TAVLIN_QML_TYPE(ProfileWarningWidget)
TAVLIN_QML_TYPE(SupportCountWidget)

void CtrlerPanelNewPlayer::OnEnable() { GetComponent<Animator>()->SetTrigger("intro"); }

void CtrlerPanelNewPlayer::OnClickNewParty() {
  GameLauncherService::Instance().CreateTutorialGame();
}

void BlazonController::SetLevel(int level) { GetComponent<Animator>()->SetInteger("level", level); }

void ProfileWarningWidget::Start() {
  // The preference is read here and nowhere later in this class.
  const bool seen = UserPreferenceUtils::HaveSeenMyProfile();
  Log::Info(seen ? "Profile Warning deactive" : "Profile Warning active");
  SetActive(object(), !seen);
}

}  // namespace tavlin

#include "moc_small_home_widgets.cpp"
