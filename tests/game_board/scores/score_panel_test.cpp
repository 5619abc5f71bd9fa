#include <gtest/gtest.h>

#include "accounts/badges/badge_images.h"
#include "game_board/scores/player_score_builder.h"
#include "protocol/dto/game_info.h"
#include "protocol/dto/game_state.h"
#include "support/play_table.h"

namespace tavlin::test {
namespace {

using dto::GameTypeDto;

class ScorePanels : public testing::Test, public PlayTable {
 protected:
  /// Fills the player's panel for a game of that type, and tells whether its badge shows a level.
  std::optional<int> Badge(GameTypeDto type, const QString& publicId, bool hidelevel) {
    dto::GameInfo& info = *game().info;
    info.type = type;
    info.player1->publicId = publicId;
    auto* panel = GetComponent<PlayerScoreBuilder>(Find("playerPanel"));
    panel->Init(dto::PlayerScoreDto{7, 2}, *info.player1, info, hidelevel);
    const auto* badge =
        GetComponentInChildren<ApplyLevelImage>(Find("playerPanel"), Search::kIncludeInactive);
    if (!IsActive(badge->object())) return std::nullopt;
    return badge->currentLevel();
  }
};

TEST_F(ScorePanels, TheLevelBadgeFollowsWhatTheBoardAsksWhateverTheGame) {
  // The computer, a pass-and-play seat and a person, as the board and the replay fill them.
  for (const auto& [type, publicId] : {std::pair{GameTypeDto::REMOTE_AI, ""},
                                       {GameTypeDto::PASS_AND_PLAY, ""},
                                       {GameTypeDto::FRIEND_CODE, "AB12"}}) {
    SCOPED_TRACE(ToText(type).toStdString());
    EXPECT_EQ(Badge(type, publicId, /*hidelevel=*/false), 3);
    EXPECT_EQ(Badge(type, publicId, /*hidelevel=*/true), std::nullopt);
  }
  EXPECT_EQ(Text("playerPanel/score"), "7");
  EXPECT_EQ(Text("playerPanel/stars"), "2");
  EXPECT_EQ(Text("playerPanel/target"), "30");
}

}  // namespace
}  // namespace tavlin::test
