/*
 * Covers what the list of games derives from the server's data: the order of the rows, the numbers
 * of pass-and-play games and the unread message counts. The numbers and a few switches live in the
 * preference store, so the tests plant stored values and read them back. The chat counts go
 * through a fake server whose answers reveal which request they came from.
 */
#include "foundation/model/app_context.h"
#include "foundation/preferences/user_preference_service.h"
#include "home/games_list/ctrler_party_panel.h"
#include "home/news/svc_news_message.h"
#include "home/suggestions/svc_game_suggestions.h"
#include "protocol/dto/chat.h"
#include "server_client/data_services_fixture.h"

namespace tavlin::test {
namespace {

using enum dto::GameTypeDto;
using testing::ElementsAre;
using GamesList = DataServicesTest;

dto::ListGameItemDto Game(qint64 id, dto::GameTypeDto type = FRIEND_CODE) {
  return {.id = id, .type = type, .roomId = Format("room{0}", id)};
}

TEST_F(GamesList, GamesAgainstTheComputerComeLastOrAreLeftOut) {
  const auto sorted = [](bool withComputer) {
    QList<qint64> ids;
    // The null entry has to be dropped in both modes. Within each group the order of the input is
    // kept: 2 and 4, then 1 and 3.
    const dto::List<dto::ListGameItemDto> games{Game(1, REMOTE_AI), Game(2), nullptr,
                                                Game(3, REMOTE_AI), Game(4)};
    for (const auto& game : CtrlerPartyPanel::SortGames(games, withComputer)) ids << game->id;
    return ids;
  };
  EXPECT_THAT(sorted(true), ElementsAre(2, 4, 1, 3));
  EXPECT_THAT(sorted(false), ElementsAre(2, 4));
}

TEST_F(GamesList, ANewGameTakesTheLowestNumberThatNoListedGameHolds) {
  auto& store = UserPreferenceService::Registered();
  store.SaveValue("prefs.home.lastPassplayPartyNumber", "998");
  // Game 1 kept its number 2 over an earlier start from 1; game 9 is no longer listed.
  store.SaveValue("prefs.home.dictPassplayPartyNumber", R"({"1":2,"2":6,"5":1,"9":3})");
  // Game 2 is listed but is not a pass-and-play game, so its stored 6 is dropped on saving, just
  // as the entry of the unlisted game 9 is.
  const dto::ListGameResponseDto listed{
      {Game(3, PASS_AND_PLAY), Game(5, PASS_AND_PLAY)},
      {Game(1, PASS_AND_PLAY), Game(2), Game(4, PASS_AND_PLAY), Game(6, PASS_AND_PLAY)}};

  PassAndPlayNumbers numbers;
  numbers.Load();
  EXPECT_EQ(numbers.GetPassplayNumber(1, listed), 2);
  // Game 5 holds 1 and game 1 holds 2, while 3 belonged to game 9, which is not listed, so 3 is
  // the lowest free number. The stored last number, 998, plays no part.
  EXPECT_EQ(numbers.GetPassplayNumber(3, listed), 3) << "the number of a game that left";
  EXPECT_EQ(numbers.GetPassplayNumber(4, listed), 4);
  // Forgetting game 5 frees number 1 although the list passed in still contains that game.
  numbers.Forget(5);
  EXPECT_EQ(numbers.GetPassplayNumber(6, listed), 1) << "the number of a removed row";
  // A number once given stays with its game, even now that a lower one has been free.
  EXPECT_EQ(numbers.GetPassplayNumber(3, listed), 3);
  numbers.Save();

  // The number given last was game 6's 1, not the highest one in use.
  EXPECT_EQ(store.LoadValue("prefs.home.lastPassplayPartyNumber"), "1");
  EXPECT_EQ(store.LoadValue("prefs.home.dictPassplayPartyNumber"), R"({"1":2,"3":3,"4":4,"6":1})");
}

// Each reader meets a stored value that it cannot make sense of: it reads nothing, warns once
// under the key and frees the key.
TEST_F(GamesList, TheHomeScreensStoredValuesReadAsNothingWhenDamaged) {
  const auto passAndPlay = [] {
    PassAndPlayNumbers numbers;
    numbers.Load();
    return numbers.GetPassplayNumber(1, {});
  };
  // A new service is built for each read, so nothing held in memory can stand in for the stored
  // value.
  const auto suggestions = [] { return qint64{SvcGameSuggestions().ShowSuggestions()}; };
  const QString switchKey = QString(".") + SvcGameSuggestions::SHOW_SUGGESTIONS_USER_PREFS_KEY;
  // The expected values differ from what a partial read would give: "12 stories" must not become
  // 12, nor the cut-off record 5. The two zero bytes need an explicit length, as a plain C string
  // would end at the first.
  const struct {
    QString key;
    QByteArray stored;
    std::function<qint64()> read;
    qint64 expected;
  } kCases[] = {
      {SvcNewsMessage::GetLastStoryKey(AppContext::Instance().UserSettings().Locale()),
       "12 stories", SvcNewsMessage::LastStoryId, 0},
      {"prefs.home.dictPassplayPartyNumber", R"({"1":5)", passAndPlay, 1},
      {"prefs.home.dictPassplayPartyNumber", "[5]", passAndPlay, 1},
      {switchKey, "yes", suggestions, 1},
      {switchKey, QByteArray("\0\0", 2), suggestions, 1},
  };
  auto& store = UserPreferenceService::Registered();
  for (const auto& [key, stored, read, expected] : kCases) {
    SCOPED_TRACE(stored.toStdString());
    store.SaveValue(key, stored);
    // The log keeps growing and some cases share a key, so only the increase since the count
    // before the read tells whether this case warned once.
    const auto warned = [&] {
      return LogLines(Log::Level::kWarning)
          .filter("The value of " + key + " cannot be read")
          .size();
    };
    const qsizetype before = warned();
    EXPECT_EQ(read(), expected);
    EXPECT_EQ(warned(), before + 1);
    EXPECT_EQ(store.LoadValue(key), std::nullopt);
  }
}

TEST_F(GamesList, UnreadMessagesAreCountedInBatchesFromTheEndOfTheLatestList) {
  dto::ListGameResponseDto list;
  // Games 1 to 40 go into one list and 41 to 70 into the other, so the batches have to run across
  // both.
  for (int id = 1; id <= 70; ++id)
    (id <= 40 ? list.yourMoves : list.theirMoves).push_back(Game(id));
  http.Handle("/chat/count", [](const SentRequest& request) {
    dto::ChatUnreadMessageCountResponseDto reply;
    for (const QString& room : request.Param("roomId").split(',')) {
      // The count is the number in the room's name, room7 having 7, so a count put under the wrong
      // room would show.
      reply.count.push_back(dto::ChatUnreadMessageCountDto{room, room.mid(4).toInt()});
    }
    return HttpReply(PruvelHelper::serialize(reply));
  });
  UnreadChatCounts counts;
  std::vector<UnreadChatCounts::CountsByRoom> results;
  counts.OnCounted.Add(&counts, [&](const auto& result) { results.push_back(result); });

  // The second refresh follows at once and replaces this one: room99 is still asked for, but no
  // result is published for it.
  counts.RefreshChatBadge({{Game(99)}});
  counts.RefreshChatBadge(list);
  Step(5);

  QStringList batches;
  for (const SentRequest& request : http.Requests("/chat/count")) {
    const QStringList rooms = request.Param("roomId").split(',');
    batches << Format("{0} from {1}", rooms.size(), rooms.first());
  }
  // Going down from 70, the first batch of 32 ends at room39, the next runs from 38 to 7, and 6
  // rooms remain.
  EXPECT_THAT(batches,
              ElementsAre("1 from room99", "32 from room70", "32 from room38", "6 from room6"));
  // The three batches of the list are joined into a single result.
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0].size(), 70);
  EXPECT_EQ(results[0]["room7"], 7);
}

TEST_F(GamesList, ARoomCountedAgainIsNotSetBackByAnOlderCount) {
  // Each request finds one more message in every room than the one before.
  int answered = 0;
  http.Handle("/chat/count", [&](const SentRequest& request) {
    dto::ChatUnreadMessageCountResponseDto reply;
    ++answered;
    for (const QString& room : request.Param("roomId").split(','))
      reply.count.push_back(dto::ChatUnreadMessageCountDto{room, answered});
    return HttpReply(PruvelHelper::serialize(reply));
  });
  UnreadChatCounts counts;
  std::vector<UnreadChatCounts::CountsByRoom> results;
  counts.OnCounted.Add(&counts, [&](const auto& result) { results.push_back(result); });
  bool failed = false;

  counts.RefreshChatBadge({{Game(1), Game(2)}});
  // Room1 is asked for again while the first request is under way, so the first answer may only
  // report room2. Its older 1 for room1 would otherwise compete with the newer 2.
  counts.CountAgain("room1", [&] { failed = true; });
  Step(5);

  ASSERT_EQ(results.size(), 2u);
  EXPECT_EQ(results[0], (UnreadChatCounts::CountsByRoom{{"room2", 1}}));
  EXPECT_EQ(results[1], (UnreadChatCounts::CountsByRoom{{"room1", 2}}));
  EXPECT_FALSE(failed);

  Refuse("/chat/count", "UK0000");
  counts.CountAgain("room2", [&] { failed = true; });
  Step(5);
  EXPECT_TRUE(failed);
  // A failed count reaches only its own callback; listeners get no result.
  EXPECT_EQ(results.size(), 2u);
}

}  // namespace
}  // namespace tavlin::test
