/*
 * Fills the labels and images of a cup's result from its theme and its numbers. The background is
 * drawn by the free function `ShowCupBackground`, which other cards can call with their own
 * background and pattern.
 */
#include "leagues_shop/results/cup_result_panel.h"

#include "foundation/localization/locale_utils.h"
#include "leagues_shop/leagues/league_rules.h"
#include "leagues_shop/widgets/league_looks.h"
#include "shell/labels/label_key_constants.h"

namespace tavlin {

using namespace LabelKeyConstants;

namespace {

/// For a cup whose look, and so whose city, is not known.
constexpr auto kUnnamedCup = "Txt.Popup.TavlinCup.End.Position.TavlinCup.Unnamed";

}  // namespace

TAVLIN_QML_TYPE(CupResultPanel)

void CupResultPanel::Show(const TournamentThemeDecorator& theme, const CupResult& result) {
  ShowCupBackground(theme, background_, pattern_);
  badge_->LoadFromUrl(theme.GetBadgeImageUrl());
  Tint(titlePopup_, theme.GetPopupEndTitleTextColor());

  // A theme without their colour must not cost the player the result itself.
  textPosition_->SetText(
      LocaleUtils::Get(TAVLIN_CUP_END_POSITION, RankHelper::TruncateRank(result.position)));
  // A theme without a city switches to the wording for an unnamed cup and hides the city's label,
  // so no gap is left in the sentence.
  const QString city = theme.GetCityName();
  textTavlinCup_->SetText(
      LocaleUtils::Get(city.isEmpty() ? kUnnamedCup : TAVLIN_CUP_END_POSITION_TAVLIN_CUP));
  textCityName_->SetText(city);
  textCityName_->setVisible(!city.isEmpty());
  // One colour serves the position, the cup's name and the city.
  const auto description = theme.GetPopupEndDescriptionTextColor();
  for (Label* text : {textPosition_, textTavlinCup_, textCityName_}) Tint(text, description);

  rewards_->SetText(GetCoinsJokersText(result.coinsReward, result.jokersReward));
  Tint(rewards_, theme.GetPopupEndRewardsColor());
  bonus_->SetText(GetCoinsJokersText(result.coinsBonus, result.jokersBonus));
  Tint(bonus_, theme.GetPopupEndBoxTextColor());
  Tint(bonusBox_, theme.GetPopupEndBoxBgColor());
}

void ShowCupBackground(const TournamentThemeDecorator& theme, SceneObject* background,
                       BasicImageLoader* pattern, BasicImageLoader::OnDone onDone) {
  const auto color = theme.GetBgMainColor();
  // Without a main colour the pattern's address is dropped as well. Without an address the tint is
  // skipped, so neither appears alone.
  const QString url = color ? theme.GetTopBgImageUrl() : QString();
  if (!url.isEmpty()) Tint(background, color);
  // Called even with an empty address, because the loader is what takes `onDone` and the caller
  // may be waiting for it.
  pattern->LoadFromUrl(url, std::move(onDone));
}

}  // namespace tavlin

#include "moc_cup_result_panel.cpp"
