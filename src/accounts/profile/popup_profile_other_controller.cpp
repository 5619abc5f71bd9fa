/*
 * Fills another player's profile from one server reply and starts a game against that player on
 * request. `Init` first chooses between the private notice and the full content, and for a private
 * account it stops there. Otherwise the blocked state it stores decides which buttons and texts
 * `ShowActions` presents. Play and report later use the friend code kept by `Init`, so it has to
 * run before either.
 */
#include "accounts/profile/popup_profile_other_controller.h"

#include "accounts/local_player.h"
#include "accounts/profile/svc_profile.h"
#include "analytics/tavlin_events.h"
#include "engine/animation/animator.h"
#include "engine/scene/qml_type.h"
#include "foundation/localization/locale_utils.h"
#include "home/bets/svc_game_bet.h"
#include "home/launcher/game_launcher_service.h"
#include "protocol/dto/players.h"
#include "protocol/dto/statistics.h"
#include "server_client/config/svc_config_manager.h"
#include "server_client/player_data/svc_player_stats.h"
#include "shell/labels/label_key_constants.h"

namespace tavlin {
namespace {

constexpr auto kNoMedal = dto::MedalTypeDto::UNKNOWN;

}  // namespace

TAVLIN_QML_TYPE(PopupProfileOtherController)

void PopupProfileOtherController::Init(const QString& friendCode, const QString& name,
                                       const dto::PlayerProfileResponseDto& profile,
                                       bool isPlayVisible, bool isFakePlayer) {
  TavlinEvents::OpponentProfile();
  friendCode_ = friendCode;
  SetActive(privateAccountContainer_, profile.isPrivateAccount);
  SetActive(mainContainer_, !profile.isPrivateAccount);
  // Set before the return below, so a private account can offer this too. It needs both a real
  // player and the switch in the configuration.
  SetActive(blackListProfile_, !isFakePlayer && SvcConfigManager::Instance().BlackList());
  if (profile.isPrivateAccount) return;

  // A block counts whichever side made it.
  isOpponentBlocked_ = profile.blockedStatus != dto::PlayerBlockedStatusDto::NONE;
  theirLevel_->Init(profile.level);
  theirMedal_->SetMedalType(kNoMedal);
  SetName(name);
  UpdateStats(profile);
  LoadPicture(profile.opponentPictureUrl);
  ShowHeadToHead(profile);
  // The caller's wish to offer a game yields to a block: true with `BLOCKED_BY_PLAYER` gives
  // false.
  ShowActions(profile, isPlayVisible && !isOpponentBlocked_);
}

void PopupProfileOtherController::InitForFakePlayer() {
  dto::PlayerProfileResponseDto profile;
  // The computer has no profile to load, so a reply marked private takes `Init` down its short
  // path, and the empty code and name are never shown.
  profile.isPrivateAccount = true;
  Init({}, {}, profile, /*isPlayVisible=*/false, /*isFakePlayer=*/true);
}

void PopupProfileOtherController::ShowHeadToHead(const dto::PlayerProfileResponseDto& profile) {
  statsHistoryController_->SetScore(profile.nbWonGamesAgainstHim, profile.nbLostGamesAgainstHim);
  statsHistoryController_->SetPlayerInfos(LocalPlayerOrEmpty()->PictureUrl(),
                                          SvcPlayerStats::Instance().Data().OrEmpty().level,
                                          kNoMedal);
  statsHistoryController_->SetOpponentInfos(profile.opponentPictureUrl, profile.level, kNoMedal);
}

void PopupProfileOtherController::ShowActions(const dto::PlayerProfileResponseDto& profile,
                                              bool isPlayVisible) {
  using namespace LabelKeyConstants;
  tavlin::GetComponent<Animator>(mainContainer_)->SetBool("Playable", isPlayVisible);
  SetActive(playButton_, isPlayVisible);
  SetActive(playText_, isPlayVisible);
  SetActive(playerBlockedText_, isOpponentBlocked_);
  SetActive(buttonsPlayFavoriteContainer_, !isOpponentBlocked_);
  if (isOpponentBlocked_) {
    // Only `BLOCKED_BY_PLAYER` says that the local player made the block. Any other status that
    // reaches this point gets the text for a block by the opponent.
    const bool byPlayer = profile.blockedStatus == dto::PlayerBlockedStatusDto::BLOCKED_BY_PLAYER;
    playerBlockedText_->SetText(LocaleUtils::Get(byPlayer ? PROFILE_OPPONENT_BLOCKED_BY_PLAYER
                                                          : PROFILE_PLAYER_BLOCKED_BY_OPPONENT));
  }
  favoriteController_->Init(profile.areAlreadyFriends, friendCode_);
  setOpponentRelationship(profile.areAlreadyFriends);
}

void PopupProfileOtherController::setOpponentRelationship(bool isFriend) {
  tavlin::GetComponent<Animator>(mainContainer_)->SetBool("isFavorite", isFriend);
}

void PopupProfileOtherController::OnPlayClick() {
  TavlinEvents::OpponentProfilePlay();
  // Serves both a failed load and loaded data without a game for friends. Either way the click
  // ends in a log entry and no game starts.
  const auto noBet = [] { Log::Error("cannot get bet conf"); };
  // Runs once the bet data is there and reads `friendCode_` at that moment, not at the click.
  const auto play = [this, noBet] {
    const SvcGameBet& bets = SvcGameBet::Instance();
    const auto game = bets.GetWithFriendGameConf();
    if (!game) return noBet();
    GameLauncherService::Instance().CheckCoinsAndCreateGame(game->type, friendCode_,
                                                            bets.GetWithFriendBetConf());
  };
  SvcGameBet::Instance().GetDataNowOrLater(Weak(this, play), noBet);
}

void PopupProfileOtherController::OnBackClick() { SvcProfile::Instance().HideProfile(); }

void PopupProfileOtherController::OpenWidePicture() {
  CommonProfileController::OpenWidePicture();
  TavlinEvents::OpponentProfileZoom();
}

}  // namespace tavlin

#include "moc_popup_profile_other_controller.cpp"
