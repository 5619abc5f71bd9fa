/*
 * Opens the end of league popup in three variants and fills it. The variants differ in whether the
 * type of ending is given and whether the player has a standing. Both Configure() methods store
 * the quit action and build a LeagueResult, and Show() completes it with texts and picture and
 * hands it to the panel. Share() later reads the result back from the panel, so it relies on a
 * popup that has been configured.
 */
#include "leagues_shop/popups/popup_end_of_league_controller.h"

#include "foundation/localization/locale_utils.h"
#include "foundation/model/app_context.h"
#include "leagues_shop/leagues/league_rules.h"
#include "leagues_shop/widgets/league_looks.h"
#include "shell/labels/label_key_constants.h"
#include "shell/popups/svc_popup.h"

namespace tavlin {
namespace {

using namespace LabelKeyConstants;
using Standing = PopupEndOfLeagueController::Standing;

PopupEndOfLeagueController* OpenEndOfLeague() {
  return SvcPopup::Instance().ShowTemplatePopup<PopupEndOfLeagueController>(
      SvcPopup::LEAGUE_ENDOFLEAGUE_POPUP_KEY, "prefabs/Popups/PopupEndOfLeague");
}

// Picks the label key of the main title, which Show() then translates.
const char* TitleKey(EndOfLeagueType type) {
  switch (type) {
    case EndOfLeagueType::CHAMPION:
      return LEAGUE_POPUP_ENDOFLEAGUE_MAINTITLE_CHAMPION;
    case EndOfLeagueType::PROMOTION:
      return LEAGUE_POPUP_ENDOFLEAGUE_MAINTITLE_PROMOTE;
    case EndOfLeagueType::MAINTAIN:
      return LEAGUE_POPUP_ENDOFLEAGUE_MAINTITLE_MAINTAIN;
    case EndOfLeagueType::RELEGATION:
      return LEAGUE_POPUP_ENDOFLEAGUE_MAINTITLE_RELAGATE;
    // ABSENCE has no case of its own, so a return after an absence gets this title.
    default:
      return LEAGUE_ZONE_UPPER_RELEGATION;
  }
}

}  // namespace

TAVLIN_QML_TYPE(PopupEndOfLeagueController)

void SvcPopup::ShowLeagueEndOfLeaguePopup(Action onQuit, int /*levelPlayer*/, int levelLeague,
                                          int rank, int /*pool*/, int coins, int jokers,
                                          int coinsBonus, int jokersBonus, EndOfLeagueType type) {
  // The order in the braces is that of the fields of Standing. All five are ints, so the compiler
  // would not notice a swap.
  OpenEndOfLeague()->Configure(std::move(onQuit), levelLeague,
                               {rank, coins, jokers, coinsBonus, jokersBonus}, type);
}

// Here the league levels come last and the rank comes early, unlike in the overload above. The
// arguments are nearly all ints, so check their order at each call.
void SvcPopup::ShowLeagueEndOfLeaguePopup(Action onQuit, int /*levelPlayer*/, int rank,
                                          int /*pool*/, int coins, int jokers, int coinsBonus,
                                          int jokersBonus, int previousLevelLeague,
                                          int nextLevelLeague) {
  // The type is spelled out because the parameter is an optional, which cannot be made from five
  // bare numbers in braces.
  OpenEndOfLeague()->Configure(std::move(onQuit),
                               Standing{rank, coins, jokers, coinsBonus, jokersBonus},
                               previousLevelLeague, nextLevelLeague);
}

void SvcPopup::ShowLeagueEndOfLeaguePopup(Action onQuit, int /*levelPlayer*/,
                                          int previousLevelLeague, int nextLevelLeague) {
  // No standing means that Show() writes the text for a player without a rank and leaves both
  // reward texts unset.
  OpenEndOfLeague()->Configure(std::move(onQuit), std::nullopt, previousLevelLeague,
                               nextLevelLeague);
}

void PopupEndOfLeagueController::Configure(Action onQuit, int leagueLevel, const Standing& standing,
                                           EndOfLeagueType type) {
  onQuit_ = std::move(onQuit);
  // The caller knows only the finished league and how it ended, so the next league is worked out
  // from these two.
  Show({type, leagueLevel, NextLeague(leagueLevel, type)}, standing);
}

void PopupEndOfLeagueController::Configure(Action onQuit, const std::optional<Standing>& standing,
                                           int previousLeague, int nextLeague) {
  onQuit_ = std::move(onQuit);
  // Both leagues are known here, so NextLeague() is not asked. An absence can cost several levels
  // at once.
  Show({EndOfLeagueType::ABSENCE, previousLeague, nextLeague}, standing);
  // From league 7 to league 4 gives 3, which takes the plural text. The operand is widened before
  // the subtraction so that it cannot overflow.
  const qint64 levelsLost = qint64{previousLeague} - nextLeague;
  SetActive(absenceText_->object(), true);
  // Whether a number is singular is left to LocaleUtils instead of a comparison with 1, as
  // languages differ in this.
  absenceText_->Show(LocaleUtils::IsSingular(levelsLost) ? LEAGUE_POPUP_ENDOFLEAGUE_ABSENCE_SINGULAR
                                                         : LEAGUE_POPUP_ENDOFLEAGUE_ABSENCE,
                     levelsLost);
}

// Takes the result by value, as it fills in the texts on its own copy before the panel gets it.
void PopupEndOfLeagueController::Show(LeagueResult result,
                                      const std::optional<Standing>& standing) {
  result.mainTitle = LocaleUtils::Get(TitleKey(result.type));
  // The league shown is the one that follows, not the one that has ended.
  result.leagueText = ShortLeagueName(result.nextLeague);
  // There may be no local player, and then the picture address is not set.
  if (const auto player = AppContext::Instance().LocalPlayer())
    result.pictureUrl = player->PictureLargeUrl();
  if (standing) {
    result.position = LocaleUtils::Get(LEAGUE_POPUP_ENDOFLEAGUE_POSITION,
                                       RankHelper::TruncateRank(standing->rank));
    result.reward = GetCoinsJokersText(standing->coins, standing->jokers);
    result.topScoresReward =
        GetCoinsJokersText(standing->topScoresCoins, standing->topScoresJokers);
  } else {
    result.position = LocaleUtils::Get(LEAGUE_ENDOFLEAGUE_MESSAGE_NO_RANK);
  }
  panel_->Show(result);
}

void PopupEndOfLeagueController::Share() {
  // Built from what the panel shows, so the shared picture and the popup agree.
  shareWindow_->Launch(EndOfLeagueWindow::ParametersFor(panel_->result()));
}

// The quit action closes by key, and by now that key may belong to a newer popup.
void PopupEndOfLeagueController::OnDestroy() {
  // If the key is no longer in use, the caller still gets its quit action even though no button
  // was pressed. After an ordinary quit OnQuit() has already emptied the action, so it cannot run
  // twice.
  if (!SvcPopup::Instance().ContainsPopup(key())) OnQuit();
}

}  // namespace tavlin

#include "moc_popup_end_of_league_controller.cpp"
