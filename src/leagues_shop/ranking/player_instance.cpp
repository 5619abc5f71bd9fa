/*
 * Fills one row of the ranking, for a league or a cup, and loads its picture only when the row
 * comes into view. An Init method must run first, as the press and the picture both use the stored
 * player. SetAsFirst() and SetAsMe() then adjust single rows; the latter also keeps the name and
 * picture in step with profile changes.
 */
#include "leagues_shop/ranking/player_instance.h"

#include "accounts/local_player.h"
#include "accounts/profile/svc_profile.h"
#include "foundation/localization/locale_utils.h"
#include "leagues_shop/leagues/league_rules.h"
#include "leagues_shop/widgets/league_looks.h"
#include "protocol/dto/trophies.h"
#include "shell/labels/localized_text.h"

namespace tavlin {
namespace {

using Row = Leagues_MainView_PlayerInstance;

constexpr int kFirstScoreSize = 40;

}  // namespace

TAVLIN_QML_TYPE(Leagues_MainView_PlayerInstance)

QString Row::TruncateName(const QString& name) {
  if (name.size() <= NameCharCount) return name;
  // The name is longer than the limit here, so this index is valid. A low surrogate at it means
  // that the cut would fall inside a pair, such as an emoji, and leave half a character. One unit
  // less is kept then. The dots are added on top of the limit.
  const bool splitsPair = name[NameCharCount].isLowSurrogate();
  return name.left(NameCharCount - (splitsPair ? 1 : 0)) + "...";
}

void Row::InitForCup(const dto::LeagueClientPlayerRankDto& player, const QColor& text,
                     const QColor& background) {
  // A cup row is a league row without a divider, painted in the theme's colours.
  InitForLeague(player, std::nullopt);
  Paint(text, background);
}

void Row::InitForLeague(const dto::LeagueClientPlayerRankDto& player,
                        const std::optional<QColor>& divider) {
  player_ = player;
  rank_->SetText(RankHelper::TruncateRank(player.rank));
  // The name is captured by value, so the function does not depend on the caller's `player`
  // staying alive.
  ShowLocalized(name_,
                [name = player.name] { return TruncateName(LocaleUtils::GetPlayerName(name)); });
  score_->SetText(LocaleUtils::GetNumberFormatted(player.score, 0));
  avatar_->SetLevelAndMedal(player.playerLevel, dto::MedalTypeDto::UNKNOWN);
  // An absent colour hides the divider.
  SetActive(leftDivider_, divider.has_value());
  Tint(leftDivider_, divider);
}

void Row::SetAsFirst() { score_->setProperty("size", kFirstScoreSize); }

void Row::SetAsMe(const QColor& text, const QColor& background) {
  Paint(text, background);
  auto& profile = SvcProfile::Instance();
  profile.profileNameChanged.Add(this, [this](const QString& name) {
    // The new name goes through the same shortening as in InitForLeague(), so a rename cannot
    // overflow the row.
    ShowLocalized(name_, [name] { return TruncateName(LocaleUtils::GetPlayerName(name)); });
  });
  profile.profilePictureChanged.Add(
      this, [this](const QImage& picture, bool) { avatar_->SetAvatarTexture(picture); });
}

void Row::OnPicturePressed() {
  // Compared by public id and not by name, as names may be shared. The player's own row opens the
  // own profile.
  if (player_.publicId == LocalPlayerOrEmpty()->PublicId) {
    SvcProfile::Instance().ShowMyProfile();
  } else {
    SvcProfile::Instance().ShowProfile(player_.publicId, player_.name, /*isPlayVisible=*/true);
  }
}

bool Row::OnCullChanged(bool culled) {
  // A culled row or a player without a picture loads nothing and returns true. False is returned
  // only after a load has been started, so rows that are never scrolled into view cost no
  // download.
  if (culled || player_.picture.isEmpty()) return true;
  avatar_->LoadImageFromURL(player_.picture);
  return false;
}

void Row::Paint(const QColor& text, const QColor& background) {
  // Covers the three labels only; the divider has its own colour from InitForLeague().
  for (Label* label : {rank_, name_, score_}) label->SetColor(text);
  SetColor(background_, background);
}

}  // namespace tavlin

#include "moc_player_instance.cpp"
