/*
 * Builds each widget of the home screen from a small piece of QML, fills it through its setters
 * and compares the text that is then visible. Rich text keeps its tags in the comparison, which
 * shows which score is bold. Time moves only when a test advances it, so delayed animations can be
 * checked midway.
 */
#include <gmock/gmock.h>

#include "foundation/colors/gui_colors.h"
#include "home/games_list/rows/ctrler_player_entry_list.h"
#include "home/nudges/svc_insist_button.h"
#include "home/widgets/ctrler_inventory.h"
#include "home/widgets/entries/ctrler_fav_opponent_list_entry.h"
#include "home/widgets/entries/ctrler_list_entry_stat.h"
#include "protocol/dto/players.h"
#include "server_client/player_data/list_game_extensions.h"
#include "server_client/player_data/svc_player_inventory.h"
#include "support/foundation.h"
#include "support/ui.h"

namespace tavlin::test {
namespace {

using enum dto::GameTypeDto;

struct HomeWidgets : testing::Test, Ui {
  template <typename T>
  T* Build(const QString& qml) {
    return GetComponentInChildren<T>(Load("Item { width: 1000; height: 176\n" + qml + "}"));
  }

  Foundation foundation{*this};
};

TEST_F(HomeWidgets, AGameRowShowsWhatFitsItsGame) {
  SvcInsistButton::Instance().Init();
  // The opponent's score comes first and the higher one is bold, the opponent's also on a tie: 20
  // against 20 gives "<b>20</b> - 20". The 7260 seconds read as 2 hours and 1 minute. Ten minutes
  // left are red only on the player's own turn, and the nudge appears only while a person is to
  // move. A tag inside a name is shown as typed.
  const struct {
    QString opponent;
    dto::GameTypeDto type;
    bool yourTurn;
    int yourScore;
    int secondsLeft;
    QString text;
    bool nudge;
    bool red;
  } kCases[] = {
      {"<i>Ada", FRIEND_CODE, true, 30, 7260, "<i>Ada|02h.01m.|20 - <b>30</b>", false, false},
      {"Ada", FRIEND_CODE, true, 20, 600, "Ada|00h.10m.|<b>20</b> - 20", false, true},
      {"Ada", FRIEND_CODE, false, 12, 600, "Ada|00h.10m.|<b>20</b> - 12", true, false},
      {"Bot", REMOTE_AI, false, 12, 600, "Computer|<b>20</b> - 12", false, false},
      {"Ada", PASS_AND_PLAY, true, 12, 0, "Ada|<b>20</b> - 12", false, false},
      {"", BET_AND_WIN, false, 12, 600, "Looking for an opponent…|00h.10m.", false, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text.toStdString());
    const dto::ListGameItemDto game{.opponentName = c.opponent,
                                    .yourScore = c.yourScore,
                                    .theirScore = 20,
                                    .type = c.type,
                                    .accepted = true,
                                    .playMoveTimeLimit = c.secondsLeft};
    ListGameExtensions::SaveTurnEndDate(game);
    auto* row = Build<CtrlerPlayerEntryList>("GameRow {}");
    row->SetWithDto(game, c.yourTurn);

    // The times carry a word joiner, which draws nothing.
    EXPECT_EQ(Text().replace('\n', '|').remove(QChar(0x2060)), c.text);
    EXPECT_EQ(Shows("nudge"), c.nudge);
    EXPECT_EQ(
        ColorOf(FindChild(row->object(), "timeLeft")) == GUIColors::GetColorFromName("Negative"),
        c.red);
    // The row has to go before the next case, or its text would be read together with the new
    // row's.
    Destroy(row->object());
  }
}

TEST_F(HomeWidgets, ANameOutlastsTheRowsWaitingText) {
  auto* row = Build<CtrlerPlayerEntryList>("GameRow {}");
  row->SetWithDto(dto::OpponentDto{.name = "Ada"}, /*showReward=*/false);
  // Hiding and showing the row makes it active anew, which must not put the waiting text in place
  // of the name.
  SetActive(row->object(), false);
  SetActive(row->object(), true);
  EXPECT_EQ(Text(), "Ada");
}

TEST_F(HomeWidgets, CountersStopAtTheirLimitsAndShowAFailure) {
  auto* counters = Build<CtrlerInventory>("InventoryCounters {}");
  counters->SetTxtCoins(999'999);
  // 999,999 coins and 999 jokers are the last exact values; one more of either shows the limit
  // with a plus.
  counters->SetTxtJokers(999);
  EXPECT_EQ(Text(), "999,999\n999");
  counters->SetTxtCoins(1'000'000);
  counters->SetTxtJokers(1000);
  EXPECT_EQ(Text(), "999,999+\n999+");
  SvcPlayerInventory::Instance().onPlayerDataFailed();
  EXPECT_EQ(Text(), "-\n-");
}

TEST_F(HomeWidgets, AFavouritesBarGrowsToThePlayersShare) {
  auto* entry = Build<CtrlerFavOpponentListEntry>(R"(
      CtrlerFavOpponentListEntry { ownScore: own; opponentScore: other; ratioBar: bar }
      Label { id: own; rich: true }
      Label { id: other; rich: true }
      ProgressBar { id: bar; objectName: "bar" })");
  const auto* bar = GetComponent<Slider>(Find("bar"));
  entry->SetScore(7, 7);
  entry->SetAnmTimeBeginOffset(1);
  Advance(0.9);
  // The offset delays the bar by one second, so after 0.9 seconds it has not moved.
  EXPECT_EQ(bar->value(), 0);
  Advance(1);
  // The share is the player's part of both scores: 7 of 14 is 0.5.
  EXPECT_EQ(bar->value(), 0.5);
  EXPECT_EQ(Text(), "7\n<b>7</b>");

  // With no games on either side there is no total to divide by, and the bar stays empty.
  entry->SetScore(0, 0);
  Step();
  EXPECT_EQ(bar->value(), 0);

  entry->SetScore(1200, 7);
  EXPECT_EQ(Text(), "<b>1,200</b>\n7");
}

TEST_F(HomeWidgets, AStatisticsEntryHidesWhatItHasNoValueFor) {
  auto* entry = Build<CtrlerListEntryStat>(R"(
      CtrlerListEntryStat { name: name; quantity: quantity; unit: unit }
      Label { id: name }
      Label { id: quantity }
      Label { id: unit; text: "wins" })");
  entry->SetTxtName("Ada");
  entry->SetTxtQuantity(1200);
  // This piece of QML has no image for the level, so the call has to cope without one.
  entry->SetImgLevel(3);
  EXPECT_EQ(Text(), "Ada\n1,200\nwins");
  entry->SetVoid();
  // The unit's text is fixed in the QML and never set by the entry, yet it has to vanish as well.
  EXPECT_EQ(Text(), "");
}

}  // namespace
}  // namespace tavlin::test
