/*
 * Offers the kinds of new game and passes the choice on to the bet choice or to the game launcher.
 * LoadView opens this level if there is a bet for the game against the computer; OnStart looks
 * that bet up again and keeps it for the tips and for the button that starts such a game.
 */
#include "home/opponents/pre_bet_choice_view.h"

#include "engine/scene/qml_type.h"
#include "foundation/app_globals.h"
#include "foundation/localization/locale_utils.h"
#include "home/bets/choice/bet_choice_v2_view.h"
#include "home/launcher/game_launcher_service.h"
#include "server_client/player_data/svc_player_stats.h"
#include "shell/app_root/tavlin_app_root.h"

namespace tavlin {

TAVLIN_QML_TYPE(PreBetChoiceView)

void PreBetChoiceView::LoadView() {
  if (!GetRemoteAiBetConf()) return BetChoiceV2View::LoadView();
  Application()->SwitchToLevel(AppGlobals::LEVEL_PRE_BET_CHOICE);
}

SvcGameBet::BetConf PreBetChoiceView::GetRemoteAiBetConf() {
  const SvcGameBet& bets = SvcGameBet::Instance();
  // A missing configuration or null entries end up as an empty list, and so as nullptr. Otherwise
  // the first non-null entry counts: of null, 7 and 9 it is 7.
  const auto betIds = bets.GetGameConfForType(GameType::REMOTE_AI).OrEmpty().betIds.NonNull();
  return betIds.empty() ? nullptr : bets.GetBetConfForId(betIds.front()->id);
}

void PreBetChoiceView::OnStart() {
  remoteAiBetConf_ = GetRemoteAiBetConf();
  // LoadView made the same test, but the bet is read anew here. Without one the loading fails
  // before any control is filled.
  if (!remoteAiBetConf_) return SetInitialized(false);

  withFriendsController_->ShowOffer();
  remoteAiImageLoader_->SetDisplayMode(
      RawImageLoader::FromRemoteAiLevel(SvcPlayerStats::Instance().Level()));
  remoteAiTips_->SetText(LocaleUtils::Get("Txt.PreBetChoice.Computer.Tips", remoteAiBetConf_->bet,
                                          remoteAiBetConf_->gain));
  SetInitialized(true);
}

void PreBetChoiceView::OnPlayVersusAIButtonClicked() {
  GameLauncherService::Instance().CheckCoinsAndCreateGame(GameType::REMOTE_AI, {},
                                                          remoteAiBetConf_);
}

void PreBetChoiceView::OnPlayVersusRandomOpponentButtonClicked() { BetChoiceV2View::LoadView(); }

void PreBetChoiceView::OnPassAndPlayButtonClicked() {
  GameLauncherService::Instance().CreateGameAndStart(GameType::PASS_AND_PLAY);
}

}  // namespace tavlin

#include "moc_pre_bet_choice_view.cpp"
