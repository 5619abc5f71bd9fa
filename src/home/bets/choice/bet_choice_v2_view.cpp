/*
 * Lists the bets of one game configuration and starts a game with the one clicked. The init
 * parameters set the game type and the opponent, and OnConfiguration reads both, so they have to
 * be parsed before the bet data arrives. A click passes the lock check and, for some flash bets,
 * an explanation before GameLauncherService gets the type, the opponent and the bet.
 */
#include "home/bets/choice/bet_choice_v2_view.h"

#include "analytics/tavlin_events.h"
#include "engine/scene/qml_type.h"
#include "engine/scene/templates.h"
#include "engine/ui/button.h"
#include "foundation/app_globals.h"
#include "foundation/colors/gui_colors.h"
#include "foundation/localization/locale_utils.h"
#include "foundation/preferences/user_preference_utils.h"
#include "foundation/time/date_time_to_string_utils.h"
#include "foundation/utils/enum_utils.h"
#include "home/bets/bet_choice_helper.h"
#include "home/bets/choice/bet_entry_controller.h"
#include "home/launcher/game_launcher_service.h"
#include "server_client/config/svc_config_manager.h"
#include "server_client/player_data/svc_player_inventory.h"
#include "server_client/player_data/svc_player_stats.h"
#include "shell/app_root/tavlin_app_root.h"
#include "shell/labels/label_key_constants.h"
#include "shell/popups/svc_popup.h"

namespace tavlin {
namespace {

using enum dto::BetTypeDto;

/// While the player's level is not known, a special bet is left for the server to judge.
bool IsLocked(const dto::BetConfDto& bet) {
  const SvcPlayerStats& stats = SvcPlayerStats::Instance();
  // Without stats only the standard bet can be locked. With them, level 3 locks a bet that needs 5
  // but not one that needs 3.
  return stats.Level() < bet.minEloLevel && (stats.Data() || bet.type == STANDARD_BET);
}

bool NeedsFlashExplanation(const SvcGameBet::BetConf& bet) {
  // Counted for each bet id: with a configured number of 3, the counts 0, 1 and 2 still lead to
  // the explanation, and 3 no longer does.
  return SvcGameBet::Instance().IsCurrentFlashBet(bet) &&
         UserPreferenceUtils::GetNbFlashBetExplain(bet->id) <
             SvcConfigManager::Instance().FlashBetNbExplainShow();
}

}  // namespace

TAVLIN_QML_TYPE(BetChoiceV2View)

void BetChoiceV2View::LoadView() {
  TavlinEvents::GamesNewGameV2();
  Application()->SwitchToLevel(AppGlobals::LEVEL_NEW_GAME_V2);
}

bool BetChoiceV2View::ParseInitParam(const QString& key, const QString& value) {
  if (key == "gameType") {
    // A value that cannot be parsed leaves the type as it was.
    gameType_ = EnumUtils::TryParseEnum<GameType>(value).value_or(gameType_);
  } else if (key == "opponentId") {
    opponentId_ = value;
  } else if (key == "name") {
    opponentName_ = BetChoiceHelper::OpponentName(value);
  } else {
    // The profile flag is accepted without being stored; an unknown key gives false.
    return key == "p";
  }
  return true;
}

void BetChoiceV2View::OnStart() {
  // Both outcomes end in SetInitialized: the error callback passes false, and OnConfiguration
  // passes false as well if it finds no game configuration.
  SvcGameBet::Instance().GetDataNowOrLater(Weak(this, &BetChoiceV2View::OnConfiguration),
                                           Weak(this, [this] { SetInitialized(false); }),
                                           /*forceRefresh=*/true);
}

void BetChoiceV2View::OnConfiguration() {
  SvcGameBet& bets = SvcGameBet::Instance();
  auto gameConf = bets.GetGameConfForType(gameType_);
  // Only a game with a known opponent may fall back on the configuration for friends; a random
  // game without its own fails.
  if (!gameConf && HasOpponent()) gameConf = bets.GetWithFriendGameConf();
  if (!gameConf) return SetInitialized(false);

  for (const auto& betId : gameConf->betIds.NonNull()) {
    Log::Info("betId.id: {0}", betId->id);
    // The configuration lists ids only. One without a bet is skipped, and the rest of the list
    // still appears.
    if (const auto bet = bets.GetBetConfForId(betId->id)) AddEntry(bet);
  }
  // An invitation keeps the standard look even while a special bet is running.
  Decorate(HasOpponent() ? STANDARD_BET : bets.GetSpecialBetConf().OrEmpty().type);
  // A code typed by the player comes without a name.
  if (HasOpponent()) {
    heading_->Show("Txt.BetChoice.Invitation",
                   LocaleUtils::PlayerName(opponentName_.isEmpty() ? opponentId_ : opponentName_));
  }
  textDuration_->SetText(
      LocaleUtils::Get("Txt.BetChoice.Turn.Duration",
                       DateTimeToStringUtils::DescDuration(gameConf->maxTurnDurationInSeconds)));
  // With an opponent already chosen, there is no point in offering the ways to find one.
  withFriendsController_->ShowOffer(!HasOpponent());
  SetInitialized(true);
}

void BetChoiceV2View::AddEntry(const SvcGameBet::BetConf& bet) {
  // Only pro and flash bets have a prefab of their own; the other special types share the plain
  // one.
  QQmlComponent* prefab = bet->type == PRO_BET     ? entryProBetUnlockedPrefab_
                          : bet->type == FLASH_BET ? entryFlashBetUnlockedPrefab_
                                                   : entryBetUnlockedPrefab_;
  auto* entry = Instantiate<BetEntryController>(prefab, listContent_);
  entry->SetData(bet);
  // Index 1 is the place right after the heading, so pro and flash bets lead the list. If there
  // are two of them, the one added later stands first.
  if (prefab != entryBetUnlockedPrefab_) SetSiblingIndex(entry->object(), 1);
  // The bet is captured by value, because the reference passed in is gone by the time of a click.
  entry->GetComponent<Button>()->OnClick.Add(this, [this, bet] {
    PlayClickSound();
    OnBetEntryClick(bet);
  });
}

void BetChoiceV2View::Decorate(dto::BetTypeDto betType) {
  // Each background is switched on or off, so at most one shows, and none for a standard, pro or
  // flash bet.
  SetActive(crazyTimeBackground_, betType == CRAZY_TIME_BET);
  SetActive(happyHourBackground_, betType == HAPPY_HOUR_BET);
  SetActive(modeSevenBackground_, betType == MODE_SEVEN_BET);
  const QColor color = GUIColors::GetColorForBetChoiceBannerText(betType);
  textTitle_->SetColor(color);
  textDuration_->SetColor(color);
}

void BetChoiceV2View::OnBetEntryClick(const SvcGameBet::BetConf& item) {
  Log::Info("clicked item: {0} ({1} available coins)", item->bet,
            SvcPlayerInventory::Instance().CoinsCount());
  // Reported before the lock check, so clicks on locked bets count too.
  TavlinEvents::Bet(item->bet);
  if (IsLocked(*item)) return OnLockedBetEntryClick();

  // Holds copies and not the view, so the popup can still run it after the view is gone.
  const auto createGame = [type = gameType_, opponent = opponentId_, item] {
    GameLauncherService::Instance().CheckCoinsAndCreateGame(type, opponent, item);
  };
  // Here the popup receives the game's creation as its action, and the steps below are skipped.
  if (NeedsFlashExplanation(item)) return SvcPopup::Instance().ShowFlashBetConfirmation(createGame);
  SvcGameBet& bets = SvcGameBet::Instance();
  if (bets.IsCurrentProBet(item)) bets.SetSpecialBetPopupShown();
  createGame();
}

void BetChoiceV2View::OnLockedBetEntryClick() {
  // The key names this popup, so the callback can close the very one that was opened.
  SvcPopup::Instance().ShowConfirmationMessagePopup(
      PopupBetLockedKey, LocaleUtils::Get(LabelKeyConstants::BET_LOCKED_POPUP_TITLE),
      LocaleUtils::Get(LabelKeyConstants::BET_LOCKED_POPUP_MESSAGE),
      [] { SvcPopup::Instance().ClosePopupImmediatly(PopupBetLockedKey); });
}

}  // namespace tavlin

#include "moc_bet_choice_v2_view.cpp"
