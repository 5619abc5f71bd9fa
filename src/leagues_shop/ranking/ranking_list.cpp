/*
 * Builds a list by appending rows and zone headings to the scroll content, either for the pool or
 * for the top scores. Both fills start with `Prepare`, which sets the cup flag, the own id and the
 * colour pairs that the later steps read. Every player then goes through `AddRow`, where the first
 * row gets the header and the player's own row is recorded in `selfItem_` and pinned.
 */
#include "leagues_shop/ranking/ranking_list.h"

#include "engine/scene/templates.h"
#include "foundation/colors/gui_colors.h"
#include "leagues_shop/leagues/league_rules.h"
#include "leagues_shop/ranking/list_separator_players.h"
#include "leagues_shop/widgets/league_looks.h"

namespace tavlin {

using dto::LeagueZoneDto;

TAVLIN_QML_TYPE(RankingList)

void RankingList::FillPool(const dto::LeagueClientRankingDto& ranking,
                           const TournamentDecorator& tournament, const QString& ownPublicId) {
  // Has to run before the first separator, because `AddSeparator` reads `me_`.
  Prepare(ranking, tournament, ownPublicId);
  const dto::LeagueClientRulesDto& rules = *ranking.rules;
  // Carries the colour of the latest heading to the rows below it, and stays absent until a
  // heading has been added.
  std::optional<QColor> divider;
  if (rules.nbRankPromoted > 0) divider = AddSeparator(LeagueZoneDto::PROMOTION, ranking.level);
  // With neither promotion nor relegation there is nothing to stay clear of, so the rows go
  // without a "stay" heading.
  bool stayToCome = rules.nbRankPromoted > 0 || rules.nbRankRelegate > 0;
  bool relegationToCome = true;

  for (const auto& player : ranking.poolRanking.NonNull()) {
    // Relies on the rows coming in rank order. With `nbRankPromoted` 3, ranks 1 to 3 fail the
    // first test and leave the flag alone; rank 4 adds the heading and clears the flag, so rank 5
    // adds none. With 0 promoted but some relegated, rank 1 already gets the heading.
    if (player->rank > rules.nbRankPromoted && std::exchange(stayToCome, false)) {
      divider = AddSeparator(LeagueZoneDto::STAY, ranking.level);
    }
    if (ZoneOfRank(player->rank, rules) == LeagueZoneDto::RELEGATION &&
        std::exchange(relegationToCome, false)) {
      divider = AddSeparator(LeagueZoneDto::RELEGATION, ranking.level);
    }
    AddRow(*player, divider);
  }
}

void RankingList::FillTopScores(const dto::LeagueClientRankingDto& ranking,
                                const TournamentDecorator& tournament, const QString& ownPublicId) {
  Prepare(ranking, tournament, ownPublicId);
  for (const auto& player : ranking.topScoresRanking.NonNull()) AddRow(*player, std::nullopt);
  // `selfItem_` is still null here if no row carried the player's id, so their own entry is added
  // below the others.
  if (!selfItem_ && ranking.topScoresRank) AddRow(*ranking.topScoresRank, std::nullopt);
}

void RankingList::Prepare(const dto::LeagueClientRankingDto& ranking,
                          const TournamentDecorator& tournament, const QString& ownPublicId) {
  isCup_ = ranking.tournamentType == dto::TournamentTypeDto::CUP;
  ownPublicId_ = ownPublicId;
  list_ = {tournament.GetTextListColor().value_or(Qt::black), tournament.GetBgListColor(Qt::white)};
  // A cup takes the own row's colours from the tournament, falling back to white on mid grey,
  // while a league takes them from its level.
  if (isCup_) {
    me_ = {tournament.GetTextInfoPlayerColor(Qt::white),
           tournament.GetBgInfoPlayerColor(QColor::fromRgbF(0.5F, 0.5F, 0.5F))};
  } else {
    me_ = {GUIColors::GetColorForLeagueOver(ranking.level),
           GUIColors::GetColorForLeague(ranking.level)};
  }
  Tint(bottomImage_, tournament.GetBgListColor());
}

QColor RankingList::AddSeparator(LeagueZoneDto zone, int level) {
  auto* separator =
      Instantiate<Leagues_ListSeparatorPlayers>(zoneSeparatorTemplate_, scroll_->content());
  if (zone == LeagueZoneDto::STAY) {
    separator->Init(maintienKey_, level, zone, me_.text, me_.background);
    return me_.text;
  }
  const bool up = zone == LeagueZoneDto::PROMOTION;
  // The promotion and relegation headings show the league the player would move to, unlike the
  // "stay" heading above, which shows the current one.
  const int next = NextLeague(level, up ? EndOfLeagueType::PROMOTION : EndOfLeagueType::RELEGATION);
  separator->Init(up ? promoteKey_ : relegateKey_, next, zone, ZoneColor(zone), Qt::white);
  return ZoneColor(zone);
}

void RankingList::AddRow(const dto::LeagueClientPlayerRankDto& player,
                         const std::optional<QColor>& divider) {
  Row* row = Instantiate<Row>(rowTemplate_, scroll_->content());
  // Comes before `SetAsMe`, so that the player's own colours are applied over those of an ordinary
  // row.
  Fill(*row, player, divider);
  if (!std::exchange(hasRows_, true)) {
    Instantiate(headerSeparatorTemplate_, row->object());
    row->SetAsFirst();
  }
  // Once a row is taken as the player's, a later entry with the same id stays an ordinary row.
  if (!selfItem_ && player.publicId == ownPublicId_) {
    selfItem_ = row;
    row->object()->setObjectName("ownRow");
    row->SetAsMe(me_.text, me_.background);
    PinSelfItem(player, divider);
  }
}

// Used for the rows and for the pinned copy, so both show the same content. A cup row ignores the
// divider.
void RankingList::Fill(Row& row, const dto::LeagueClientPlayerRankDto& player,
                       const std::optional<QColor>& divider) const {
  if (isCup_) {
    row.InitForCup(player, list_.text, list_.background);
  } else {
    row.InitForLeague(player, divider);
  }
}

}  // namespace tavlin

#include "moc_ranking_list.cpp"
