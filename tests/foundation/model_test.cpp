/*
 * Checks what the app remembers about its player, settings and running game. Player and settings
 * are changed through the AppContext singleton, which writes them to the plain preferences and the
 * secrets to the credentials; the tests then look into those stores or relaunch and read
 * everything back. UserData is also read on its own, over values put into the stores by hand.
 * GameContext and EndGameStat work on server answers passed in directly, and the tests check which
 * parts of them are taken over.
 */
#include <gmock/gmock.h>

#include "engine/core/wiring.h"
#include "foundation/localization/localization.h"
#include "foundation/model/app_context.h"
#include "foundation/model/end_game_stat.h"
#include "foundation/model/game_context.h"
#include "foundation/preferences/user_data.h"
#include "foundation/preferences/user_preference_service.h"
#include "protocol/dto/moves.h"
#include "support/foundation.h"

namespace tavlin::test {
namespace {

struct Model : testing::Test {
  static AppContext& Context() { return AppContext::Instance(); }

  Sandbox sandbox;
  Foundation foundation{sandbox};
  // The preferences themselves, as opposed to the credentials. Tests use them to plant raw values
  // and to see what was written; the reference is bound from the foundation and so must be
  // declared after it.
  MemoryKeyValueStore& plain = foundation.preferences();
};

TEST_F(Model, IdentityAndSettingsSurviveARelaunchAndSecretsStayOutOfSight) {
  EXPECT_EQ(Context().LocalPlayer(), nullptr);
  // The id is 2^62 + 2219, too large for a double to hold exactly. Passed through one it would end
  // in 9952 instead of the 0123 expected below.
  Context().SetLocalPlayer(std::make_shared<Player>("Ada", 4'611'686'018'427'390'123, "PUB", 70,
                                                    "secret-token", -1, "secret-apple",
                                                    "secret-google", true, true, true, "B"));
  Context().LocalPlayer()->SetPictureUrl("small", "large");
  Context().UserSettings().SetLocale("fr_FR");
  Context().UserSettings().SetGameLocale("de_DE");
  foundation.Relaunch();

  // Fetched anew, since the player must now come from what was stored and not from the object made
  // above.
  const auto player = Context().LocalPlayer();
  EXPECT_EQ(player->ToString(),
            "[Player] id=***0123 publicId=PUB userId=70 loginFlag=True name='Ada' fbPlayerId=0 "
            "pictureUrl=small experiment=B");
  EXPECT_EQ(player->PictureLargeUrl(), "large");
  EXPECT_EQ(player->FbAccessToken(), "secret-token");
  EXPECT_EQ(player->AppleUserId(), "secret-apple");
  EXPECT_FALSE(player->IsPlayerNew() || player->IsPrivateAccount());
  // The token was readable a moment ago, so it was kept, but neither the preferences nor the log
  // may show it.
  EXPECT_FALSE(plain.HasKey("fbAccessToken") || sandbox.Logged("secret"));
  EXPECT_EQ(plain.GetString("loginFlag"), "True");
  EXPECT_EQ(Context().UserSettings().GameLocale(), "de_DE");
  // The language of the texts and the language of the games are stored apart: one comes back as
  // French, the other as German.
  EXPECT_EQ(Localization::instance().currentLanguage(), "fr_FR");
}

TEST_F(Model, TheKindOfSignInInUseGetsThePlayerId) {
  struct Case {
    QStringList stored;
    bool token;
    std::array<qint64, 4> google_apple_facebook_guest;
  };
  // The rows go down in rank: a Google id wins over an Apple id, that over a Facebook token, and
  // with none of them the player is a guest. The one stored player id shows up under the winner,
  // and the other three give 0.
  for (const auto& [stored, token, ids] :
       {Case{{"googleUserId", "appleUserId"}, true, {7, 0, 0, 0}},
        Case{{"appleUserId"}, true, {0, 7, 0, 0}}, Case{{}, true, {0, 0, 7, 0}},
        Case{{}, false, {0, 0, 0, 7}}}) {
    // Without this the Google id of the first row would still be there and decide the rows after
    // it.
    UserData::Reset();
    plain.SetString("playerId", "7");
    for (const QString& key : stored) plain.SetString(key, "id");
    if (token) foundation.credentials().Write("fbAccessToken", "token");
    const UserData data;
    EXPECT_EQ((std::array{data.GooglePlayerId(), data.ApplePlayerId(), data.FacebookPlayerId(),
                          data.GuestPlayerId()}),
              ids);
    EXPECT_FALSE(plain.HasKey("playerGooglePublicId"));
  }
}

TEST_F(Model, UnreadableStoredValuesGiveDefaults) {
  plain.SetString("playerId", "seven");
  plain.SetString("pictureUrl", "small");
  plain.SetString("loginFlag", "yes");
  const UserData data;
  EXPECT_EQ(data.PlayerId(), 0);
  EXPECT_EQ(data.PictureLargeUrl(), "small");
  // "yes" is neither true nor false and gives no value, which callers can tell from a stored
  // false. Case and surrounding blanks don't matter, as " fALSE " shows.
  EXPECT_EQ(data.LoginFlag(), std::nullopt);
  plain.SetString("loginFlag", " fALSE ");
  EXPECT_EQ(UserData().LoginFlag(), false);
}

TEST_F(Model, OnlyTheCurrentPlayerIsWrittenAndOnlyAnotherIdIsAnnounced) {
  int changes = 0;
  Context().OnLocalPlayerChanged.Add(&Context(), [&] { ++changes; });
  Foundation::SignIn(7, "Ada");
  const auto former = Context().LocalPlayer();
  // A new player object with the same id 7 replaces the first one, and listeners hear nothing of
  // it.
  Foundation::SignIn(7, "Grace");
  EXPECT_EQ(changes, 1);

  const int flushes = plain.flushes;
  // Two calls that must not reach the store: the first is made on a player who is no longer
  // current, the second sets the name he already has.
  former->SetName("Ghost");
  Context().LocalPlayer()->SetName("Grace");
  EXPECT_EQ(plain.flushes, flushes);
  EXPECT_EQ(plain.GetString("playerName"), "Grace");

  Context().SetLocalPlayer(nullptr);
  EXPECT_EQ(changes, 2);
  // Signing out counts as a change of id and is stored as "0", not by removing the key.
  EXPECT_EQ(plain.GetString("playerId"), "0");
}

TEST_F(Model, ResetWipesEverythingAndReturnsToTheDevicesLanguage) {
  Foundation::SignIn();
  auto& store = UserPreferenceService::Registered();
  Context().LocalPlayer()->SaveLocalPlayerImgName();
  Context().LocalPlayer()->SetFbAccessToken("token");
  // With a Facebook token the player is no guest any more, so saving again must leave the guest's
  // name "Ada" alone.
  Context().LocalPlayer()->SetName("No guest");
  Context().LocalPlayer()->SaveLocalPlayerImgName();
  EXPECT_EQ(store.LoadValue("PlayerNameGuest"), "Ada");
  Context().UserSettings().SetLocale("it_IT");
  foundation.device().locale = QLocale("en_IE");

  Context().Reset();
  EXPECT_EQ(Context().LocalPlayer(), nullptr);
  EXPECT_EQ(store.LoadValue("PlayerNameGuest"), std::nullopt);
  EXPECT_TRUE(foundation.credentials().secrets.isEmpty());
  // The same device locale, en_IE, leads to two codes: en_UK for the games and en_US for the
  // texts.
  EXPECT_EQ(Context().UserSettings().GameLocale(), "en_UK");
  EXPECT_EQ(Localization::instance().currentLanguage(), "en_US");
}

TEST_F(Model, OnlyAValidPlayerStopsAds) {
  struct Bought : IStopAdsSource {
    bool IsStopAdsEnabled() const override { return true; }
  };
  Wiring::ProvideDefault<IStopAdsSource, Bought>();
  // The source already says yes, but without a player its answer doesn't count.
  EXPECT_FALSE(Context().IsStopAdsEnabled());
  Foundation::SignIn();
  EXPECT_TRUE(Context().IsStopAdsEnabled());
}

TEST_F(Model, AGameTakesOnlyWholeAndNewerAnswers) {
  using namespace dto;
  // The player at index 1 is player2, hence BLUE. The opponent comes without a color and gets the
  // remaining one.
  GameContext game(GameDataWithReplayResponseDto{
      .info = GameInfo{.id = 5, .player2 = PlayerInfoDto{.color = "BLUE"}, .playerIndex = 1},
      .newState = NewGameState{.version = 3}});
  EXPECT_EQ(game.PlayerColor(), EPlayerColor::BLUE);
  EXPECT_EQ(game.OpponentColor(), EPlayerColor::ORANGE);

  PlayWord2ResponseDto answer{.newState = NewGameState{.version = 3},
                              .info = GameInfo{.id = 9, .amountSkipAvailable = 2},
                              .jokerAdsAmount = 4};
  // Version 3 is already held, so an equal version is refused as well. The next two answers lack
  // the state or the info and are refused for that.
  EXPECT_FALSE(game.PushNewData(answer));
  EXPECT_FALSE(game.PushNewData(PlayWord2ResponseDto{.info = answer.info}));
  EXPECT_FALSE(game.PushNewData(GameDataWithReplayResponseDto{.newState = answer.newState}));
  answer.newState->version = 4;
  EXPECT_TRUE(game.PushNewData(answer));
  // The accepted answer carries the id 9, yet the game stays 5: the number of skips is taken over,
  // the id is not.
  EXPECT_EQ(game.GameId(), 5);
  EXPECT_EQ(game.GameDto->info->amountSkipAvailable, 2);

  // A full answer for game 6 replaces id and state even though its version 1 is below the 4 held.
  // What it leaves out, the joker amount and the player's color, stays as it was.
  game.PushNewData(GameDataWithReplayResponseDto{.info = GameInfo{.id = 6},
                                                 .newState = NewGameState{.version = 1}});
  EXPECT_EQ(game.GameId(), 6);
  EXPECT_EQ(game.GameDto->newState->version, 1);
  EXPECT_EQ(game.GameDto->jokerAdsAmount, 4);
  EXPECT_EQ(game.PlayerColor(), EPlayerColor::BLUE);

  // A context without a game reports -1 and takes no answer, not even a whole one.
  EXPECT_EQ(GameContext(nullptr).GameId(), -1);
  EXPECT_FALSE(GameContext(nullptr).PushNewData(answer));
  // The statistics are kept even when both arguments around them are null.
  EXPECT_EQ(
      EndGameStat(nullptr, GameStatsDto{.winnerValue = 8}, nullptr).playedLettersStats.winnerValue,
      8);
}

}  // namespace
}  // namespace tavlin::test
