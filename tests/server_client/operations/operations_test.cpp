/*
 * Pins down what the operations of SvcNetworkServices send: path, fields in order, GET or POST,
 * request key and spinner. A helper runs one operation on a fake transport, rebuilds the last
 * request as a short string and compares it with the expected one. Values that an operation takes
 * from the device, the configuration or the local player are fixed in the constructor. The last
 * tests look past the request, at the picture part, the keys of repeated purchases and the game
 * built from a creation reply.
 */
#include <gmock/gmock.h>

#include "foundation/config/config_manager.h"
#include "foundation/model/app_context.h"
#include "protocol/dto/game.h"
#include "protocol/pruvel_helper.h"
#include "server_client/network/svc_network.h"
#include "server_client/operations/svc_network_services.h"
#include "support/fake_network_shell.h"
#include "support/fake_platform.h"

namespace tavlin::test {
namespace {

using S = SvcNetworkServices;

struct Operations : testing::Test, Sandbox {
  Operations() {
    platform.device().identifier = "U";
    ConfigManager::Override("BUNDLE_IDENTIFIER", "app");
    const auto player = Player::CreateEmpty();
    // An expected playerId of 42 therefore comes from the context, and 7 from an argument of the
    // call.
    player->PlayerId = 42;
    AppContext& context = AppContext::Instance();
    context.SetLocalPlayer(player);
    // The two locales differ, so that the expected strings show which one an operation uses: de_DE
    // in the game calls, fr_FR in the share texts.
    context.UserSettings().SetLocale("fr_FR");
    context.UserSettings().SetGameLocale("de_DE");
    // The empty path serves requests of every path. The reply has no content, since what is sent
    // is the point here.
    platform.http().Handle("", HttpReply(""));
  }

  /// Checks what an operation sends, less the version. A POST's fields follow a blank. A key
  /// made for the request reads "K".
  template <typename Operation, typename... Args>
  void Expect(const QString& expected, SpinnerOptions spinner, Operation operation,
              const Args&... args) {
    // Clears the options that an earlier call left behind, which could otherwise pass for those of
    // this operation.
    shell->used = {};
    // The operation comes as a function pointer, through which default arguments don't apply, so
    // callers list every argument. The two empty braces are the callbacks.
    operation(args..., {}, {});
    Step();

    const SentRequest request = platform.http().Last();
    QString sent = request.url.section("/rest", 1);
    if (request.form) {
      QStringList fields;
      // Form fields are joined as they are, without encoding, whereas the query of a GET is
      // compared in its encoded form.
      for (const auto& [key, value] : request.form->fields) fields << key + '=' + value;
      sent += ' ' + fields.join('&');
    }
    // A generated key is 32 hex digits with another field behind it. A key passed in by the
    // caller, such as "K1", doesn't match and stays readable.
    sent.replace(QRegularExpression("requestKey=[0-9a-f]{32}&"), "requestKey=K&");
    // Removes the version only at the very end, so an operation that wrote a field after it would
    // fail. "/settings/global?version=1.0.0" becomes "/settings/global".
    EXPECT_EQ(sent.remove(QRegularExpression("[?&]version=1.0.0$")), expected);
    const auto flags = [](SpinnerOptions s) {
      return std::tuple(s.show, s.hide_immediately, s.show_immediately);
    };
    EXPECT_EQ(flags(shell->used), flags(spinner)) << expected;
  }

  static constexpr SpinnerOptions kNone = kNoSpinner;
  static constexpr SpinnerOptions kShown = kSpinner;
  static constexpr SpinnerOptions kBrief = kSpinnerHiddenAtOnce;
  static constexpr SpinnerOptions kAtOnce = kSpinnerAtOnce;

  FakePlatform platform{*this};
  std::shared_ptr<FakeNetworkShell> shell = FakeNetworkShell::Install();
};

TEST_F(Operations, Accounts) {
  const QString app = "udid=U&applicationPackage=app";
  // A player id of 0 and a false flag are left out; the next call, with 7 and true, sends both.
  Expect("/facebook/connect/fbid?" + app + "&osName=android&requestKey=K", kShown, S::ConnectPlayer,
         0, false);
  Expect("/facebook/connect/fbid?playerId=7&mayBeFacebookConnected=True&" + app +
             "&osName=android&requestKey=K",
         kShown, S::ConnectPlayer, 7, true);

  const QString tail = '&' + app + "&platform=android";
  const AppleSignInData apple{true, "N", "T", "A", "Ann"};
  // Given the same sign-in data as the next call, the quick form sends no more than the player and
  // the id.
  Expect("/player/auth/apple/quick playerId=7&id=A&requestKey=K", kShown,
         S::QuickConnectApplePlayer, 7, apple);
  Expect("/player/auth/apple playerId=7&id=A&nonce=N&idToken=T&name=Ann" + tail + "&requestKey=K",
         kShown, S::ConnectApplePlayer, 7, apple);
  // The leading false keeps the nonce and the token out, although both are filled in. The id is
  // still sent.
  Expect("/player/auth/apple id=A" + tail + "&requestKey=K", kShown, S::ConnectApplePlayer, 0,
         AppleSignInData{false, "N", "T", "A", ""});
  Expect("/player/auth/google playerId=7&id=G&idToken=T&name=Ann&pictureUrl=P" + tail +
             "&requestKey=K",
         kShown, S::ConnectGooglePlayer, 7, GoogleSignInData{true, "T", "G", "Ann", "P"});
  Expect("/player/auth/google id=G" + tail + "&requestKey=K", kShown, S::ConnectGooglePlayer, 0,
         GoogleSignInData{false, "T", "G", "", ""});

  // Unlike the connect calls above, the check writes a player id of 0.
  Expect("/player/account/apple/check?playerId=0&id=A", kNone, S::AlreadyAssociateToApple, 0, "A");
  Expect("/player/account/google/check?playerId=7&id=G", kNone, S::AlreadyAssociateToGoogle, 7,
         "G");
  Expect("/player/logout/withinfo?playerId=42&isFacebook=False&requestKey=K", kBrief,
         S::DisconnectPlayer);
  Expect("/player/account/recovery?playerId=42&requestKey=K", kShown, S::RecoveryPlayer);
  Expect("/player/account/delete?playerId=42&requestKey=K", kShown, S::DeletePlayer);
}

TEST_F(Operations, ProfileAndFriends) {
  Expect("/player/update/data?playerId=7&locale=it_IT&requestKey=K", kNone, S::UpdatePlayerData, 7,
         "it_IT");
  Expect("/player/update/data?playerId=42&name=a+b%26c&requestKey=K", kNone, S::UpdatePlayerName,
         "a b&c");
  Expect("/player/update/private/account?playerId=42&isPrivateAccount=True&requestKey=K", kNone,
         S::UpdatePlayerIsPrivateAccount, true);
  Expect("/player/picture/remove?playerId=42&requestKey=K", kBrief, S::RemovePlayerPicture);
  // The flag changes nothing in the request and only decides whether there is a spinner.
  Expect("/player/stats/user?playerId=42", kBrief, S::GetUserStats, true);
  Expect("/player/stats/user?playerId=42", kNone, S::GetUserStats, false);
  Expect("/player/profile?playerId=42&opponentId=O", kBrief, S::GetOpponentStats, "O", true);
  Expect("/player/profile?playerId=42&opponentId=O", kNone, S::GetOpponentStats, "O", false);
  Expect("/player/opponents?playerId=42", kNone, S::GetOpponents);
  Expect("/player/suggestions?playerId=42", kNone, S::GetPlayerSuggestions);
  Expect("/player/start?playerId=42&requestKey=K", kNone, S::PlayerStart);
  // The device fields are those of the fake platform, and the locale is the app's, not the one for
  // games.
  Expect(
      "/data/update?playerId=42&applicationName=Tavlin&applicationPackage=app"
      "&applicationVersion=1.0.0&locale=fr_FR&deviceBrand=Acme&deviceFamily=Slate"
      "&deviceLayout=HANDHELD&deviceVersion=3&udid=U&osName=android&osVersion=12&requestKey=K",
      kNone, S::UpdateData);
  Expect("/settings/push/android?playerId=7&registrationId=R&accept=True&requestKey=K", kNone,
         S::UpdateAndroidPushSettings, 7, "R", true);
  Expect("/player/dailybonus?playerId=42&requestKey=K", kNone, S::GetDailyBonusGained);
  Expect("/player/dailybonus/remaining_time_ex?playerId=42", kNone, S::GetDailyBonusRemainingTime);
  Expect("/friend/stats?playerId=42", kBrief, S::GetFriendsUserStats, true);
  Expect("/friend/stats?playerId=42", kNone, S::GetFriendsUserStats, false);
  Expect("/friend/new?playerId=42&opponentId=O&requestKey=K", kNone, S::NewFriend, "O");
  Expect("/friend/delete?playerId=42&opponentId=O&requestKey=K", kNone, S::DeleteFriend, "O");
  Expect("/block/player?playerId=42&opponentId=O&requestKey=K", kNone, S::BlackListFriend, "O");
}

TEST_F(Operations, ThePictureGoesAsAJpegPart) {
  QImage picture(8, 4, QImage::Format_RGB32);
  picture.fill(Qt::red);
  Expect("/player/update/picture playerId=42&requestKey=K", kBrief, S::UpdatePlayerPicture,
         picture);
  // value() throws when the form has no binary part, which fails the test before the part is read.
  const auto part = platform.http().Last().form->binary_part.value();
  EXPECT_THAT(std::tie(part.name, part.file_name, part.content_type),
              testing::FieldsAre("picture", "profile.jpg", "image/jpg"));
  // JPEG doesn't keep pixels exactly, so decoding and comparing the size is as far as the check
  // can go.
  EXPECT_EQ(QImage::fromData(part.data, "JPEG").size(), picture.size());
}

TEST_F(Operations, GamesAndMoves) {
  Expect("/game/new/pass_and_play?playerId=7&locale=de_DE&requestKey=K", kAtOnce,
         S::CreateGameLocal, 7);
  // An empty bet id is left out, while the friend code call below sends "B".
  Expect("/game/new/player_code?playerId=7&opponentPublicId=O&locale=de_DE&requestKey=K", kAtOnce,
         S::CreateGamePlayerCode, 7, "O", "");
  Expect("/game/new/friend_code?playerId=7&opponentPublicId=O&locale=de_DE&betId=B&requestKey=K",
         kAtOnce, S::CreateGameFriendCode, 7, "O", "B");
  Expect("/game/new/bet_and_win?playerId=7&locale=de_DE&betId=B&requestKey=K", kAtOnce,
         S::CreateGameBetAndWin, 7, "B");
  // The flag picks the spinner alone: the request is the same for true and false.
  Expect("/game/new/remote_ai?playerId=7&locale=de_DE&requestKey=K", kAtOnce, S::CreateGameRemoteAi,
         7, true);
  Expect("/game/new/remote_ai?playerId=7&locale=de_DE&requestKey=K", kNone, S::CreateGameRemoteAi,
         7, false);
  Expect("/game/new/tutorial?playerId=7&locale=de_DE&requestKey=K", kAtOnce, S::CreateGameTutorial,
         7);
  Expect("/game/load2?playerId=7&gameId=12", kAtOnce, S::LoadGame, 7, 12);
  Expect("/game/list?playerId=42", kNone, S::GetGameList);
  // A replay is asked for either by the hall-of-fame player or by the game. "H" with 0 sends the
  // first, and an empty id with 12 the second.
  Expect("/gamereplay/hof/load?playerId=7&hofPlayerPublicId=H", kAtOnce, S::LoadReplayGame, 7, "H",
         0);
  Expect("/gamereplay/hof/load?playerId=7&gameId=12", kAtOnce, S::LoadReplayGame, 7, "", 12);
  Expect("/game/conf?playerId=42&locale=de_DE", kBrief, S::GetConfigBet, true);
  Expect("/game/conf?playerId=42&locale=de_DE", kNone, S::GetConfigBet, false);

  // The moves below carry the game's version with its id, whereas resigning sends just the id.
  const QString move = "?playerId=42&gameId=12&gameVer=3";
  Expect("/play/word2" + move + "&word=4.4.A&requestKey=K", kBrief, S::PlayWord, 12, 3, "4.4.A");
  Expect("/play/skip2" + move + "&requestKey=K", kBrief, S::SkipWord, 12, 3);
  Expect("/play/joker" + move + "&requestKey=K", kBrief, S::UseJoker, 12, 3);
  Expect("/play/hint" + move + "&requestKey=K", kShown, S::UseHint, 12, 3);
  Expect("/play/autoplay" + move + "&requestKey=K", kShown, S::UseAutoplay, 12, 3);
  Expect("/play/resign?playerId=42&gameId=12&requestKey=K", kNone, S::ResignGame, 12);
  Expect("/play/nudge?playerId=7&gameId=12&requestKey=K", kNone, S::AlertGame, 7, 12);
}

TEST_F(Operations, Chat) {
  // With no rooms to ask about, no request is made. This comes first in the test because the count
  // covers everything sent so far.
  S::GetChatUnreadMsgCount(7, {}, {}, {});
  EXPECT_EQ(platform.http().Count(), 0);
  // The rooms travel in one field, joined by a comma that the query encodes as %2C.
  Expect("/chat/count?playerId=7&roomId=a%2Cb", kNone, S::GetChatUnreadMsgCount, 7,
         QStringList{"a", "b"});

  const QString room = "?playerId=7&roomId=R";
  Expect("/chat/messages2" + room + "&lastMessageId=5", kNone, S::GetChatMsgListUncrypted, 7, "R",
         5);
  // The key is the caller's own and must go out unchanged, so it reads "K1" here and not "K".
  Expect("/chat/send2" + room + "&message=Hi&gameId=12&requestKey=K1", kNone,
         S::SendChatMsgUncrypted, 7, "R", "Hi", 12, "K1");
  Expect("/chat/mark" + room + "&lastMessageId=5&requestKey=K", kNone, S::SetChatRoomAsRead, 7, "R",
         5);
  Expect("/chat/lock" + room + "&lock=False&requestKey=K", kNone, S::LockChatRoom, 7, "R", false);
  Expect("/chat/hide" + room + "&requestKey=K", kNone, S::TrashChatHistoric, 7, "R");
}

TEST_F(Operations, SettingsShopAndRewards) {
  // A player id of 0 is dropped, which leaves the bare path once the version is removed.
  Expect("/settings/global", kShown, S::LoadConfig, 0);
  Expect("/settings/global?playerId=7", kShown, S::LoadConfig, 7);
  Expect("/settings/config/options?playerId=42", kNone, S::GetConfigOptions);
  const QString shop =
      "/settings/shop?playerId=7&shopVersion=6&platform=android&country=US&lang=en"
      "&applicationPackage=app";
  // An empty last argument adds no field, while "3" in the next call becomes "&v=3".
  Expect(shop, kBrief, S::GetStoreProducts, 7, "");
  Expect(shop + "&v=3", kBrief, S::GetStoreProducts, 7, "3");
  Expect("/settings/shop/version", kNone, S::GetStoreVersion);
  Expect("/player/inventory?playerId=42", kNone, S::GetUserInventory);
  Expect("/shop/virtual/purchase?playerId=42&productId=P&requestKey=K", kBrief,
         S::PurchaseVirtualItem, "P");
  Expect("/reward/list?playerId=42", kNone, S::GetRewardList);
  Expect("/reward/accept?playerId=42&rewardId=5&requestKey=K", kNone, S::GetReward, 5);
  Expect("/rewardads/list?playerId=42", kNone, S::GetRewardedAdsList);
  // The category is written by its name, not as a number.
  Expect("/rewardads/give?playerId=42&category=WRONG_WORD_JOKERS&requestKey=K", kNone,
         S::GetRewardedAdsRewards, RewardAdsCategory::WRONG_WORD_JOKERS);
  Expect("/news/current?playerId=42&lastStoryId=5&locale=it_IT", kNone, S::GetNewsCurrentStory, 5,
         "it_IT");
  Expect("/settings/share/twitter?playerId=42&locale=fr_FR", kShown, S::GetTwitterText);
  Expect("/settings/share/deep_link?playerId=42&locale=fr_FR", kShown, S::GetDeeplinkText);
}

// The same pack bought while its purchase is still pending is not asked for a second time.
TEST_F(Operations, EachActHasAKeyOfItsOwnWhichEveryResendKeeps) {
  // Every request now fails without an answer, so the purchases stay pending and can be sent
  // again.
  platform.http().Handle("", HttpFailure());
  S::PurchaseVirtualItem("P", {}, {});
  S::PurchaseVirtualItem("Q", {}, {});
  S::PurchaseVirtualItem("P", {}, {});
  Step();
  // Sends the pending requests once more. P and Q went out first and the second P did not, so two
  // and two make the four keys expected below.
  SvcNetwork::Instance().FlushAndRetry();
  Step();
  QStringList keys;
  for (const SentRequest& request : platform.http().Requests()) keys << request.Param("requestKey");
  ASSERT_EQ(keys.size(), 4);
  EXPECT_NE(keys[0], keys[1]);
  // The last two keys must equal the first two in the same order: a resend makes no new key.
  EXPECT_EQ(keys.mid(2), keys.mid(0, 2));
}

TEST_F(Operations, ACreatedGameArrivesInTheFormOfALoadedOne) {
  // Returns null when the success callback didn't run, which is why callers assert the game before
  // they read it.
  const auto create = [this](const dto::GameDataResponseDto& created) {
    dto::Ref<dto::GameDataWithReplayResponseDto> game;
    platform.http().Script("/tutorial", HttpReply(PruvelHelper::serialize(created)));
    S::CreateGameTutorial(7, [&](const auto& reply) { game = reply; }, {});
    Step();
    return game;
  };

  // The price and gain stand twice in this reply, as 10 and 18 beside the bet and as 99 inside it,
  // to show which pair is used.
  const auto game = create({.id = 12,
                            .rack = {dto::CharacterDto{"A"}},
                            .activePlayer = 0,
                            .player1 = dto::PlayerAttributesDto{.score = 1, .name = "Ann"},
                            .player2 = dto::PlayerAttributesDto{.star = 2, .name = "Bob"},
                            .version = 3,
                            .betPrice = 10,
                            .betGain = 18,
                            .bet = dto::BetInfo{99, 99, dto::BetTypeDto::PRO_BET, "id"}});
  ASSERT_TRUE(game);
  EXPECT_EQ(game->info->id, 12);
  EXPECT_EQ(game->info->player2->name, "Bob");
  // The bet takes 10 and 18 from the reply's own fields and its type from the inner bet, whose id
  // is not carried over.
  EXPECT_THAT(*game->info->bet, testing::FieldsAre(10, 18, dto::BetTypeDto::PRO_BET, QString()));
  // The old state is the one before the turn passed, so the other player is active: a reply with 0
  // gives 1 here, while the new state keeps 0.
  EXPECT_EQ(game->oldState->activePlayer, 1);
  EXPECT_EQ(game->oldState->rack.size(), 1);
  EXPECT_EQ(game->oldState->player1->score, 1);
  EXPECT_EQ(game->newState->activePlayer, 0);
  EXPECT_EQ(game->newState->version, 3);
  EXPECT_EQ(game->newState->player2->star, 2);
  // Compares the pointers: the two states need player objects of their own, or a change to one
  // would show in the other.
  EXPECT_NE(game->newState->player1, game->oldState->player1);
  EXPECT_FALSE(game->delta);

  const auto bare = create({.activePlayer = 1});
  ASSERT_TRUE(bare);
  EXPECT_EQ(bare->oldState->activePlayer, 0);
  // A reply without players or a bet still yields objects for them, so a reader of the game finds
  // no null there.
  EXPECT_TRUE(bare->info->player1 && bare->info->bet && bare->newState->player2);
}

}  // namespace
}  // namespace tavlin::test
