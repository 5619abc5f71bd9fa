/*
 * Loads the player's statistics and uses the number of games to decide when a guest is urged to
 * link an account. The last milestone shown is kept in the preferences, so the warning does not
 * repeat for it, even after a restart.
 */
#include "server_client/player_data/svc_player_stats.h"

#include "engine/core/wiring.h"
#include "foundation/app_globals.h"
#include "foundation/model/app_context.h"
#include "foundation/preferences/user_preference_service.h"
#include "server_client/config/svc_config_manager.h"
#include "server_client/operations/svc_network_services.h"
#include "server_client/player_data/data_service_shell.h"

namespace tavlin {
namespace {

// A missing player counts as a guest, as does one with none of the three sign-ins.
bool IsGuest(const std::shared_ptr<Player>& player) {
  return !player || !(player->HasIdAndFbToken() || player->HasAppleId() || player->HasGoogleId());
}

/// The warning is due at `first` games and then at each multiple of `step`. Returns the milestone
/// that was reached since the one `shown`, if any.
std::optional<int> DueMilestone(int games, int shown, int first, int step) {
  if (games < first) return std::nullopt;
  // With first 5 and step 10, 5 games give 5, and 23 games give 20, which is due if 5 was shown
  // last. At 27 games 20 is no longer due. With 7 games and nothing shown (-1) the result is 0, so
  // a player who jumped past 5 is still warned.
  const int milestone = games == first ? first : games / step * step;
  return shown < milestone ? std::optional(milestone) : std::nullopt;
}

}  // namespace

void SvcPlayerStats::OnStart() { OnPlayerDataUpdated.Add(this, RecheckBanner); }

RequestPtr SvcPlayerStats::CreateRequest() {
  return SvcNetworkServices::GetUserStats(IsLoadAwaited(), StoreReply(), RetryOnError());
}

double SvcPlayerStats::ExpirationTime() const {
  return SvcConfigManager::Instance().PlayerStatsRefreshTime();
}

bool SvcPlayerStats::ShowGuestWarningIfNeeded() {
  if (!Data() || !IsGuest(AppContext::Instance().LocalPlayer())) return false;

  const int first = SvcConfigManager::Instance().GuiPopupWarningGuestAccountFirst();
  const int step = SvcConfigManager::Instance().GuiPopupWarningGuestAccountStep();
  // A step of 0 would make DueMilestone divide by zero.
  if (first < 1 || step < 1) {
    LogWarning(
        "ShowGuestWarningIfNeeded, invalid conf for GUI_POPUP_WARNING_GUEST_ACCOUNT, "
        "firstShowAmount: {0}, stepShowAmount: {1}",
        first, step);
    return false;
  }

  auto& preferences = UserPreferenceService::Registered();
  const int shown = preferences.LoadCount(HasShowGuestWarningGameAmount, -1);
  const auto milestone = DueMilestone(NbTotalGames(), shown, first, step);
  if (!milestone) return false;

  // Saved before the alert opens; otherwise the next call would find the same milestone due again.
  preferences.SaveValue(HasShowGuestWarningGameAmount, *milestone);
  Wiring::Get<IGuestAlert>().ShowAlertGuest(
      [] {}, [] { Wiring::Get<IGuestAlert>().CheckAppleAssociate(AppGlobals::LEVEL_MENU); },
      [] { Wiring::Get<IGuestAlert>().CheckGoogleAssociate(AppGlobals::LEVEL_MENU); });
  return true;
}

}  // namespace tavlin
