/*
 * Fills the two rows that tell which ranks earn which coins and jokers. Both turn the exclusive
 * `start` into the first rank that counts and write ranks through TruncateRank. The compact row
 * picks one of two localized texts and tints it, while the wide one builds its range itself and
 * hides what does not apply.
 */
#include "leagues_shop/screen/reward_entries.h"

#include "foundation/localization/locale_utils.h"
#include "leagues_shop/leagues/league_rules.h"
#include "leagues_shop/widgets/league_looks.h"
#include "shell/labels/label_key_constants.h"

namespace tavlin {

TAVLIN_QML_TYPE(Leagues_MainView_Reward_Entry)
TAVLIN_QML_TYPE(Leagues_RewardsEntry)

void Leagues_MainView_Reward_Entry::Init(int start, int end, int coins, int jokers,
                                         const std::optional<QColor>& color) {
  using namespace LabelKeyConstants;
  // Widened before the addition, so that the largest int does not overflow. A start of 3 and an
  // end of 10 give the ranks 4 to 10.
  const qint64 first = qint64{start} + 1;
  const QString last = RankHelper::TruncateRank(end);
  position_->SetText(first == end ? LocaleUtils::Get(LEAGUE_MAIN_REWARDS_REWARD_POSITION_ONE, last)
                                  : LocaleUtils::Get(LEAGUE_MAIN_REWARDS_REWARD_POSITION_TWO,
                                                     RankHelper::TruncateRank(first), last));
  gain_->SetText(GetCoinsJokersText(coins, jokers));
  Tint(position_, color);
  Tint(gain_, color);
}

void Leagues_RewardsEntry::setRewardsEntry(int start, int end, int coins, int jokers, bool isLast) {
  const qint64 first = qint64{start} + 1;
  const QString last = RankHelper::TruncateRank(end);
  // A single rank is shown without a dash: 3 and 4 give just 4, while 3 and 10 give 4 - 10.
  rank_->SetText(first >= end ? last : Format("{0} - {1}", RankHelper::TruncateRank(first), last));
  for (const auto& [label, amount] : {std::pair(coins_, coins), std::pair(jokers_, jokers)}) {
    label->SetText(LocaleUtils::GetNumberFormatted(amount, 0));
    SetActive(label->parentItem(), amount > 0);
  }
  // Joins two amounts, so it goes as soon as either is hidden.
  SetActive(plus_, coins > 0 && jokers > 0);
  SetActive(separator_, !isLast);
}

}  // namespace tavlin

#include "moc_reward_entries.cpp"
