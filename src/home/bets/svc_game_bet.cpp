/*
 * Picks the special bet out of the server's game configuration, counts it down and remembers which
 * one was last announced. A reply leads to OnDataUpdated, which chooses the bet through
 * FindSpecialBet and dates it by the time the request was sent. The getters for the special bet go
 * through GetSpecialBetConfRemainingTime, which removes an expired bet from the loaded data, so a
 * plain question can change the state. The other look-ups search the loaded lists by type or id
 * and leave them as they are.
 */
#include "home/bets/svc_game_bet.h"

#include "engine/core/clock.h"
#include "foundation/preferences/user_preference_service.h"
#include "foundation/time/date_time_to_string_utils.h"
#include "foundation/utils/extension_utils.h"
#include "server_client/config/svc_config_manager.h"
#include "server_client/operations/svc_network_services.h"
#include "shell/popups/svc_popup.h"

namespace tavlin {
namespace {

using enum dto::BetTypeDto;

float Now() { return static_cast<float>(Time::RealTime()); }

}  // namespace

// Depends on the order of the enum: a type counts as special when its value lies from PRO_BET to
// FLASH_BET, both included.
bool SvcGameBet::IsSpecialBet(dto::BetTypeDto type) { return type >= PRO_BET && type <= FLASH_BET; }

RequestPtr SvcGameBet::CreateRequest() {
  // Taken before the request leaves, so the time the reply spends on its way counts against the
  // bet. The countdown can end a little early on this side, but the delay does not lengthen it.
  specialBetSentTime_ = Now();
  // The reloads every few minutes must not block the screen the player is on.
  return SvcNetworkServices::GetConfigBet(IsLoadAwaited(), StoreReply(), RetryOnError());
}

double SvcGameBet::ExpirationTime() const {
  return SvcConfigManager::Instance().PlayerInventoryRefreshTimeNotif();
}

void SvcGameBet::OnDataUpdated() {
  specialBet_ = FindSpecialBet();
  // Also reached when a bet expires. A successor found in the same data then gets the send time of
  // the same request, so its countdown does not start afresh.
  if (specialBet_) specialBetReceivedTime_ = specialBetSentTime_;
  SvcPlayerDataDtoBase::OnDataUpdated();
}

SvcGameBet::BetConf SvcGameBet::FindSpecialBet() const {
  for (const BetConf& bet : Data()->betConfs.NonNull()) {
    if (!IsSpecialBet(bet->type)) continue;
    Log::Info("Found special bet CONF {0}", bet->id);
    // Only the first counts, even when it is not on offer.
    const auto offered = GetBetConfs(GetGameConfForType(GameType::BET_AND_WIN));
    const auto hasItsId = [&](const BetConf& other) { return other->id == bet->id; };
    // The list holds the bets of the BET_AND_WIN game. Without such a game it is empty, and the
    // special bet is not used.
    return std::ranges::any_of(offered, hasItsId) ? bet : nullptr;
  }
  return nullptr;
}

SvcGameBet::GameConf SvcGameBet::GetGameConfForType(GameType type) const {
  for (const GameConf& game : Data().OrEmpty().gameConfs) {
    if (game && ExtensionUtils::ToGameType(game->type) == type) return game;
  }
  return nullptr;
}

SvcGameBet::BetConf SvcGameBet::GetBetConfForId(const QString& id) const {
  for (const BetConf& bet : Data().OrEmpty().betConfs) {
    if (bet && bet->id == id) return bet;
  }
  return nullptr;
}

std::vector<SvcGameBet::BetConf> SvcGameBet::GetBetConfs(const GameConf& gameConf) const {
  std::vector<BetConf> bets;
  for (const auto& betId : gameConf.OrEmpty().betIds.NonNull()) {
    if (BetConf bet = GetBetConfForId(betId->id)) bets.push_back(std::move(bet));
  }
  return bets;
}

SvcGameBet::BetConf SvcGameBet::GetLowestBetConfForGameConf(const GameConf& gameConf) const {
  const auto bets = GetBetConfs(gameConf);
  // The empty case must be caught first, since min_element would return the end iterator, which
  // must not be dereferenced.
  return bets.empty() ? nullptr : *std::ranges::min_element(bets, {}, &dto::BetConfDto::bet);
}

SvcGameBet::BetConf SvcGameBet::GetWithFriendBetConf() const {
  return GetLowestBetConfForGameConf(GetWithFriendGameConf());
}

double SvcGameBet::GetSpecialBetConfRemainingTime() {
  if (!specialBet_ || !Data()) return -1;
  // A bet of 600 seconds whose request left at 100 ends at 700: at 650 the answer is 50, and at
  // 700 nothing remains and the bet is ended below.
  const float end = specialBetReceivedTime_ + static_cast<float>(specialBet_->durationInSec);
  if (const float remaining = end - Now(); remaining > 0) return remaining;

  // The exchange clears the field and hands the old bet to erase. If it stayed in the list,
  // OnDataUpdated would find the same expired bet again.
  std::erase(Data()->betConfs, std::exchange(specialBet_, nullptr));
  SetDirty();
  OnDataUpdated();
  // Zero is returned even if OnDataUpdated has just chosen another special bet; the next call
  // reports that one.
  return 0;
}

QString SvcGameBet::GetSpecialBetTimerReadable() {
  const std::chrono::duration<double> remaining(GetSpecialBetConfRemainingTime());
  return DateTimeToStringUtils::DescDurationTwoDigit(
      std::chrono::round<std::chrono::milliseconds>(remaining));
}

SvcGameBet::BetConf SvcGameBet::GetSpecialBetConf() {
  // The time must be asked first, because that call may clear or replace specialBet_. On a
  // positive answer the field is unchanged.
  return GetSpecialBetConfRemainingTime() > 0 ? specialBet_ : nullptr;
}

SvcGameBet::BetConf SvcGameBet::GetSpecialBetConf(dto::BetTypeDto type) {
  const BetConf bet = GetSpecialBetConf();
  return bet && bet->type == type ? bet : nullptr;
}

bool SvcGameBet::IsSameBet(const BetConf& bet, const BetConf& current) {
  return bet && current && bet->id == current->id && bet->type == current->type;
}

bool SvcGameBet::IsCurrentSpecialBet(const QString& betId) {
  const BetConf bet = GetSpecialBetConf();
  return bet && bet->id == betId;
}

bool SvcGameBet::ShouldShowSpecialBetPopup() {
  const BetConf bet = GetSpecialBetConf();
  if (!bet) return false;
  // The saved id is read on first need. While nothing has been saved the field stays empty, and
  // the next call looks again.
  if (lastSpecialBetShown_.isEmpty()) {
    lastSpecialBetShown_ =
        UserPreferenceService::Registered().LoadValue(LastBetConfShownKey).value_or(QString());
  }
  const bool isNew = lastSpecialBetShown_.isEmpty() || lastSpecialBetShown_ != bet->id;
  // Compares the full duration and not the time left, with a strict limit: a bet of 600 seconds is
  // not announced, one of 601 is.
  return isNew && bet->durationInSec > MinimumBetDurationToShowPopupInSeconds;
}

void SvcGameBet::ShowSpecialBetPopup() {
  const BetConf bet = GetSpecialBetConf();
  if (!bet) return Log::Warning("Try to show popup for special bet but there is none");

  SvcPopup& popups = SvcPopup::Instance();
  switch (bet->type) {
    case PRO_BET:
      popups.ShowProBetPopup();
      break;
    case CRAZY_TIME_BET:
      popups.ShowSpecialBetCrazyTimePopup();
      break;
    case HAPPY_HOUR_BET:
      popups.ShowSpecialBetHappyHourPopup();
      break;
    case MODE_SEVEN_BET:
      popups.ShowSpecialBetModeSevenPopup();
      break;
    case FLASH_BET:
      popups.ShowFlashBetPopup();
      break;
    default:
      // Leaves before the bet is marked, so a type without a popup is not recorded as shown.
      return Log::Warning("We do not have popup for special bet of type {0}", bet->type);
  }
  SetSpecialBetPopupShown();
}

void SvcGameBet::SetSpecialBetPopupShown() {
  const BetConf bet = GetSpecialBetConf();
  if (!bet) return;
  // Both copies are updated: the field answers ShouldShowSpecialBetPopup in this run, the
  // preference after a restart.
  lastSpecialBetShown_ = bet->id;
  Log::Info("SvcGameBet save see special bet conf |{0}| ", bet->id);
  UserPreferenceService::Registered().SaveValue(LastBetConfShownKey, bet->id);
}

}  // namespace tavlin
