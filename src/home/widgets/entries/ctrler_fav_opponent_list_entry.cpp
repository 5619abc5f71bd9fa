/*
 * Shows a favourite's score against the player and animates the bar. SetScore stores the final
 * share in ratio_, SetAnmTimeBeginOffset fixes the start, and Update combines the two on each
 * call.
 */
#include "home/widgets/entries/ctrler_fav_opponent_list_entry.h"

#include <QEasingCurve>

#include "engine/core/clock.h"
#include "engine/core/format.h"
#include "foundation/localization/locale_utils.h"

namespace tavlin {
namespace {

constexpr double kBarGrowthSeconds = 0.4;

QString ScoreText(int score, bool bold) {
  const QString shown = LocaleUtils::Shown(score);
  return bold ? Format("<b>{0}</b>", shown) : shown;
}

}  // namespace

TAVLIN_QML_TYPE(CtrlerFavOpponentListEntry)

void CtrlerFavOpponentListEntry::SetWithDto(const dto::FriendsStatsListItemDto& favourite) {
  dto_ = favourite;
  SetActive(actionButton_, true);
  SetName(favourite.opponentName);
  LoadAvatarFromUrl(favourite.opponentPictureUrl);
  SetScore(favourite.playerScore, favourite.opponentScore);
}

void CtrlerFavOpponentListEntry::SetScore(int mine, int other) {
  ownScore_->SetText(ScoreText(mine, mine > other));
  // The two conditions are opposites, so just one score is bold. At 3 to 3 it is the opponent's.
  opponentScore_->SetText(ScoreText(other, mine <= other));
  // Adding as double avoids integer overflow and integer division: 3 to 1 gives 0.75. With no
  // games the ratio is 0 and nothing is divided by zero.
  const double total = static_cast<double>(mine) + other;
  ratio_ = total > 0 ? mine / total : 0;
}

void CtrlerFavOpponentListEntry::SetAnmTimeBeginOffset(double seconds) {
  barStart_ = Time::GameTime() + seconds;
}

void CtrlerFavOpponentListEntry::Update() {
  ItemInScrollableList::Update();
  // Before the start the progress is negative, and the curve clamps it to the range 0 to 1. At 0.2
  // seconds after it, progress is 0.5, the curve gives 0.875, and a ratio of 0.75 shows as about
  // 0.66. Without a start time the bar stays at 0.
  const double progress = barStart_ ? (Time::GameTime() - *barStart_) / kBarGrowthSeconds : 0;
  ratioBar_->SetValue(ratio_ * QEasingCurve(QEasingCurve::OutCubic).valueForProgress(progress));
}

}  // namespace tavlin

#include "moc_ctrler_fav_opponent_list_entry.cpp"
