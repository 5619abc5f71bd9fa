/*
 * Covers the client's list of games: its order after loading, the local moves between "your" and
 * "their" turn, and resigning. A resignation may ask first, then tells the server, removes the
 * game and gives back the stake where one is due. List loads are held back while it is pending, so
 * both a failure and a logout have to lift that hold.
 */
#include "server_client/player_data/svc_player_games.h"

#include "foundation/localization/locale_utils.h"
#include "protocol/dto/game.h"
#include "protocol/dto/moves.h"
#include "server_client/data_services_fixture.h"
#include "server_client/network/svc_network.h"
#include "server_client/player_data/list_game_extensions.h"
#include "server_client/player_data/svc_player_inventory.h"

namespace tavlin::test {
namespace {

using Game = dto::ListGameItemDto;
using testing::ElementsAre;
using enum dto::GameTypeDto;

constexpr auto kList = "/game/list";
constexpr auto kResign = "/play/resign";

// Wraps any of the state types, so that a test case can name its state inline.
dto::GameStateDto In(auto state) { return {.value = state}; }

std::vector<qint64> Ids(const dto::List<Game>& games) {
  std::vector<qint64> ids;
  for (const auto& game : games) ids.push_back(game->id);
  return ids;
}

struct PlayerGames : DataServicesTest {
  void Load(const dto::ListGameResponseDto& list) {
    Serve(kList, list);
    LogIn<SvcPlayerGames>();
    // Noted only after login, which keeps the first load out of the expected calls.
    NoteEvent(games.OnPlayerDataChanged, "changed");
  }

  SvcPlayerGames& games = SvcPlayerGames::Instance();
};

TEST_F(PlayerGames, SortsByUrgencyWithFinishedGamesLastAndDropsNullEntries) {
  using enum dto::PlayerGameStatusDto;
  const Game urgent{.id = 4, .playMoveTimeLimit = 30};
  ServeWithNullEntry(
      kList,
      dto::ListGameResponseDto{
          .yourMoves = {Game{}, Game{.id = 1, .playMoveTimeLimit = 9, .yourStatus = WINNER},
                        Game{.id = 2, .playMoveTimeLimit = 3600},
                        Game{.id = 3, .playMoveTimeLimit = 1, .yourStatus = LOOSER}, urgent}});
  LogIn<SvcPlayerGames>();
  // Game 4 with 30 left precedes game 2 with 3600. Games 1 and 3 are finished and come last,
  // although their limits of 9 and 1 are shorter.
  EXPECT_THAT(Ids(games.Data()->yourMoves), ElementsAre(4, 2, 1, 3));
  EXPECT_EQ(ListGameExtensions::GetTurnEndDate(urgent), Time::UtcNow().addSecs(30));

  Serve(kList, dto::ListGameResponseDto{});
  SvcPlayerGames::Refresh();
  Step();
  // The local copy of the game has not changed, so its deadline is kept outside it. Once a list
  // without the game is loaded, the lookup falls back to a date in year 1 or earlier.
  EXPECT_LT(ListGameExtensions::GetTurnEndDate(urgent).date().year(), 2);
}

TEST_F(PlayerGames, AChangeOfTurnMovesTheGameToTheFrontUnlessItIsPassAndPlay) {
  Load({.yourMoves = {Game{.id = 1, .type = RANDOM}, Game{.id = 2, .type = REMOTE_AI}},
        .theirMoves = {Game{.id = 3, .type = PASS_AND_PLAY}, Game{.id = 4, .type = RANDOM}}});
  // The active player 1 equals the player's own index 1, so game 4 becomes "your" turn and moves
  // to the front. The same index selects player2, whose 12 points become yourScore.
  games.UpdateGameData(dto::PlayWord2ResponseDto{
      .newState =
          dto::NewGameState{
              .version = 8, .activePlayer = 1, .player2 = dto::PlayerScoreDto{.score = 12}},
      .info = dto::GameInfo{.id = 4, .playerIndex = 1}});
  // Game 3 is pass-and-play and stays in theirMoves even though the turn changes.
  games.OnAutoSkip(3, /*yourTurn=*/true, 99);
  EXPECT_THAT(Ids(games.Data()->yourMoves), ElementsAre(4, 1, 2));
  EXPECT_EQ(games.Data()->yourMoves[0]->yourScore, 12);
  EXPECT_EQ(games.GetNextGameWithPlayersToPlay()->id, 1);

  games.OnAutoSkip(1, /*yourTurn=*/false, 99);
  EXPECT_THAT(Ids(games.Data()->theirMoves), ElementsAre(1, 3));

  // An unknown id and a reply without game info are both accepted and change nothing; the three
  // expected events match the three edits before them.
  games.RemoveGame(77);
  games.UpdateGameData(dto::PlayWord2ResponseDto{.newState = dto::NewGameState{}});
  EXPECT_THAT(TakeCalls(), ElementsAre("changed", "changed", "changed"));

  const auto up_to_date = [&](qint64 id, int version) {
    return games.IsGameUpToDate(
        {.info = dto::GameInfo{.id = id}, .newState = dto::NewGameState{.version = version}});
  };
  // The update above stored version 8, so a state with version 7 is behind and one with 8 is
  // current. A game that is not in the list counts as up to date.
  EXPECT_FALSE(up_to_date(4, 7));
  EXPECT_TRUE(up_to_date(4, 8));
  EXPECT_TRUE(up_to_date(77, 0));
}

TEST_F(PlayerGames, TheQuestionAndTheRefundDependOnStakeAndState) {
  const auto waiting = In(dto::WaitingForAcceptanceState{});
  const QString plain = LocaleUtils::Get("Txt.Popup.Message.ResignConfirmWithoutOpponent");
  const QString lost = LocaleUtils::Get("Txt.Popup.Message.ResignBetLostConfirm", 50);
  // Each case gives the game, the refund and the question. A waiting stake of 50 comes back in
  // full, except in pass-and-play or when haveToBet is set. Question and refund are decided
  // separately: the canceled game asks the "lost" question, yet refunds 50.
  const std::tuple<SvcPlayerGames::Game, int, QString> kCases[] = {
      {nullptr, 0, plain},
      {Game{.type = PASS_AND_PLAY, .betPrice = 50, .state = waiting}, 0,
       LocaleUtils::Get("Txt.popup.Message.ResignPassPlay")},
      {Game{.type = RANDOM, .accepted = true}, 0, plain},
      {Game{.type = RANDOM, .betPrice = 50, .state = waiting}, 50,
       LocaleUtils::Get("Txt.Popup.Message.Decline.GetBack", 50)},
      {Game{.type = RANDOM, .accepted = true, .betPrice = 50, .state = In(dto::RunningState{})}, 0,
       lost},
      {Game{.type = RANDOM, .accepted = true, .betPrice = 50, .state = In(dto::CanceledState{})},
       50, lost},
      {Game{.type = RANDOM, .betPrice = 50}, 0, plain},
      {Game{.opponentName = "Bot", .type = REMOTE_AI, .betPrice = 50}, 0,
       LocaleUtils::Get("Txt.Popup.Message.Decline.Challenge.RemoteAi")},
      {Game{.opponentName = "Ann",
            .type = RANDOM,
            .betPrice = 50,
            .state = waiting,
            .haveToBet = true},
       0, "Decline the challenge from Ann?"},
  };
  for (const auto& [game, refund, question] : kCases) {
    EXPECT_EQ(games.GetResignPopupTest(game), question);
    EXPECT_EQ(games.GetResignCoinsBackValue(game), refund) << question.toStdString();
  }
}

TEST_F(PlayerGames, CancellingAWaitingGameAsksFirstAndRefundsTheStake) {
  Serve("/player/inventory", dto::UserInventoryResponseDto{.coinsCount = 100});
  Serve(kResign, dto::GameResignResponseDto{});
  auto& inventory = LogIn<SvcPlayerInventory>();
  Load(
      {.theirMoves = {Game{
           .id = 1, .type = RANDOM, .betPrice = 50, .state = In(dto::WaitingForOpponentState{})}}});

  // An unknown game runs its callback at once, without a popup or a request.
  games.ResignOrDeclineGame(77, Note("unknown"));
  games.ResignOrDeclineGame(1, Note("done"));
  // Nothing may reach the server until the popup's button is pressed.
  EXPECT_EQ(http.Count(kResign), 0);
  shell->button();
  Step();
  EXPECT_THAT(TakeCalls(),
              ElementsAre("unknown", "show PopupCancelGame", "stop resigning", "changed", "done"));
  EXPECT_FALSE(games.ContainsGame(1));
  // The server would still answer 100, so 150 shows that the stake of 50 was added locally.
  EXPECT_EQ(inventory.CoinsCount(), 150);
  EXPECT_EQ(http.Count("/friend/stats") + http.Count("/player/stats/user"), 2);
}

TEST_F(PlayerGames, NoListIsLoadedDuringAResignationEvenOneThatFails) {
  Load({.yourMoves = {Game{.id = 1}}});
  Refuse(kResign, "UK0000");
  // Holding the reply keeps the resignation pending while the refresh is asked for; the one list
  // request counted below is that of login.
  http.Hold(kResign);
  games.ResignGame(1, Note("done"), /*withSpinner=*/true, Note("finished"));
  SvcPlayerGames::Refresh();
  Wait(3);
  EXPECT_EQ(http.Count(kList), 1);

  http.Release(kResign);
  Wait(2);
  // After a refusal only the closing callback runs, not "done", and the postponed list load goes
  // out.
  EXPECT_THAT(TakeCalls(), ElementsAre("spin resigning", "stop resigning", "finished"));
  EXPECT_EQ(http.Count(kList), 2);
}

TEST_F(PlayerGames, AResignationDroppedByAForcedLogoutDoesNotBlockTheNextPlayer) {
  Load({.yourMoves = {Game{.id = 1}}});
  games.ResignGame(1, {}, /*withSpinner=*/false);
  // Flush drops the queued resignation, so its reply never arrives to end the pending state.
  // Logout has to reset it, or the next player's list load would be held back and the games would
  // stay unavailable.
  SvcNetwork::Instance().Flush();
  auth.OnLogoutSuccess();
  auth.OnLoginSuccess(*Player::CreateEmpty());
  Step();
  EXPECT_TRUE(games.IsAvailable());
}

}  // namespace
}  // namespace tavlin::test
