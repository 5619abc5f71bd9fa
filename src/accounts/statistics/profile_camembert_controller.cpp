/*
 * Shows wins and losses as two arcs with percentages, or a separate image when no game was played.
 * `UpdateStats` derives everything from the two counts, with `ShowShare` setting an arc and its
 * number together and `ShowCount` choosing the noun.
 */
#include "accounts/statistics/profile_camembert_controller.h"

#include "engine/scene/qml_type.h"
#include "foundation/localization/locale_utils.h"
#include "shell/labels/label_key_constants.h"
#include "shell/labels/localized_text.h"

namespace tavlin {
namespace {

void ShowCount(Label* label, const QString& pluralKey, qint64 count, bool withNumber) {
  // The lambda holds its own copies of the key and the count, so it does not depend on this call's
  // arguments.
  ShowLocalized(label, [=] {
    const QString noun =
        LocaleUtils::Get(LocaleUtils::IsSingular(count) ? pluralKey + ".Singular" : pluralKey);
    return withNumber ? LocaleUtils::Shown(count) + QChar::Nbsp + noun : noun;
  });
}

void ShowShare(RingArc* arc, Label* label, qint64 percent) {
  arc->SetFillAmount(static_cast<double>(percent) / 100);
  label->SetText(ToText(percent));
}

}  // namespace

TAVLIN_QML_TYPE(ProfileCamembertController)

void ProfileCamembertController::UpdateStats(int won, int lost, bool isCurrentPlayer) {
  using namespace LabelKeyConstants;
  const qint64 total = qint64{won} + lost;
  const bool played = total > 0;
  SetActive(imageVictory_, played);
  SetActive(imageDefeat_, played);
  SetActive(imageNoGames_, !played);

  // Rounds down, and the losses take the rest: 2 wins and 1 loss give 200 / 3 = 66 and 34. The
  // 64-bit product cannot overflow.
  const qint64 percentWon = played ? qint64{won} * 100 / total : 0;
  ShowShare(imageVictory_, txtPercentWon_, percentWon);
  ShowShare(imageDefeat_, txtPercentLose_, played ? 100 - percentWon : 0);
  ShowCount(txtAmountWonGames_, PROFILE_STATS_VICTORY, won, isCurrentPlayer);
  ShowCount(txtAmountLoseGames_, PROFILE_STATS_DEFEAT, lost, isCurrentPlayer);
  // The number is left out because it has a label of its own.
  ShowCount(txtAmountTotalGamesLabel_, PROFILE_STATS_TOTAL_GAMES, total, /*withNumber=*/false);
  ShowNumber(txtAmountTotalGames_, total);
  SetActive(containerTotalGamesText_, isCurrentPlayer);
  imageBackground_->setScale(isCurrentPlayer ? 1 : PERCENT_SCALE_NOT_CURRENT_PLAYER_CIRCLE_WHITE);
}

}  // namespace tavlin

#include "moc_profile_camembert_controller.cpp"
