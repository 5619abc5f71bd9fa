/*
 * Turns a ranking and its tournament's theme into the colours, names and pictures that the
 * template binds to. Apply sets what leagues and cups share, leaves the rest to one of two methods
 * and emits changed once at the end, so that bindings never read a half-updated set.
 */
#include "leagues_shop/screen/tournament_look.h"

#include "foundation/colors/gui_colors.h"
#include "foundation/localization/locale_utils.h"
#include "leagues_shop/widgets/league_looks.h"
#include "shell/labels/label_key_constants.h"

namespace tavlin {

using namespace GUIColors;

TAVLIN_QML_TYPE(TournamentLook)

void TournamentLook::Apply(const dto::LeagueClientRankingDto& ranking,
                           const TournamentDecorator& tournament) {
  isCup_ = ranking.tournamentType == dto::TournamentTypeDto::CUP;
  level_ = ranking.level;
  frameBorder_ =
      tournament.GetFrameBorderColor(GetColorFromName(COLOR_PALETTE_NAME_OUTER_BACKGROUND));
  headerBackground_ = tournament.GetBgTopListColor(Qt::white);
  isCup_ ? ApplyCup(tournament) : ApplyLeague();
  emit changed();
}

// Leaves the top colours and the header's ink alone, so a league shows whatever these fields
// already hold.
void TournamentLook::ApplyLeague() {
  namePrefix_ = LocaleUtils::Get(LabelKeyConstants::LEAGUE_NAME_PREFIX);
  name_ = ShortLeagueName(level_);
  activeBackground_ = GetColorForLeague(level_);
  activeInk_ = GetColorForLeagueOver(level_);
}

void TournamentLook::ApplyCup(const TournamentDecorator& cup) {
  namePrefix_ = LocaleUtils::Get(LabelKeyConstants::CUP_NAME_PREFIX);
  name_ = cup.GetName();
  // Must be set before the top ink, whose fallback looks at this colour.
  topBackground_ = cup.GetBgMainColor();
  // The template's ink is meant for a dark top, and a theme without colours has a white one.
  topInk_ = cup.GetTextMainColor().value_or(topBackground_ == Qt::white ? headerInk_ : topInk_);
  activeBackground_ = cup.GetGroupActiveBgColor().value_or(activeBackground_);
  activeInk_ = cup.GetGroupActiveTextColor();
  // Comes after the top ink, which may fall back on the header's ink as it was before this cup.
  headerInk_ = cup.GetTextTopListColor().value_or(headerInk_);
  cupBackground_->LoadFromUrl(cup.GetTopBgImageUrl());
  for (BasicImageLoader* badge : cupBadges_) badge->LoadFromUrl(cup.GetBadgeImageUrl());
}

}  // namespace tavlin

#include "moc_tournament_look.cpp"
