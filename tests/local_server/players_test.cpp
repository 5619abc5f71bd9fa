/*
 * Plays two signed-up guests against a local server and checks what its replies, pushes and stored
 * state say about accounts, pictures, names, chat, purses and privacy. Requests go through Ask
 * where the reply's fields matter and through Error where its code does; an empty code means that
 * the request succeeded, and such a request has taken effect. Time passes only as far as Wait
 * moves the server's clock, which makes limits and gifts exact. Start replaces the server, so the
 * tests that call it sign up their own accounts afterwards and leave ann_ and bob_ alone from
 * there on.
 */
#include "protocol/dto/players.h"

#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "local_server/server_fixture.h"
#include "local_server/store/database.h"
#include "protocol/dto/chat.h"
#include "protocol/dto/friends.h"
#include "protocol/dto/leagues.h"
#include "protocol/dto/moves.h"
#include "protocol/dto/replay.h"
#include "protocol/dto/rewards.h"
#include "protocol/dto/settings.h"
#include "protocol/dto/share.h"
#include "protocol/dto/shop.h"

namespace tavlin::test {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

class Players : public ServerTest {
 protected:
  // The idToken is the same for every id, so the id alone tells Google accounts apart here. The
  // reply's id is that of the game account signed in to, which need not be the caller's.
  dto::AuthenticationResponseDto Google(const Account& as, const char* id) {
    return Ask<dto::AuthenticationResponseDto>(as, "/player/auth/google",
                                               {{"id", id}, {"idToken", "t"}});
  }

  // The order of the arguments matters: the reply is the account as the viewer may see it, with
  // privacy and blocks applied.
  dto::PlayerProfileResponseDto Profile(const Account& viewer, const Account& of) {
    return Ask<dto::PlayerProfileResponseDto>(viewer, "/player/profile",
                                              {{"opponentId", of.publicId}});
  }

  // Members are initialised in the order of their declaration, so ann_ signs up before bob_, and
  // both before the body of a test runs.
  Account ann_ = SignUp();
  Account bob_ = SignUp();
};

TEST_F(Players, AGoogleAccountLinksToOneGameAccount) {
  // Without an idToken the sign-in is refused; the next line sends the same id with one and is
  // taken.
  EXPECT_EQ(Error(ann_, "/player/auth/google", {{"id", "a"}}), "AU0001");
  EXPECT_EQ(Google(ann_, "a").id, ann_.id);
  EXPECT_TRUE(Ask<dto::AccountCheckResponseDto>(bob_, "/player/account/google/check", {{"id", "a"}})
                  .hasAccount);
  // The link outweighs the caller: bob_ presents the id that ann_ linked and is handed her
  // account.
  EXPECT_EQ(Google(bob_, "a").id, ann_.id);
  // ann_ already holds the link to "a", so a second Google id does not join her account but opens
  // a new one.
  EXPECT_TRUE(Google(ann_, "b").isNewPlayer);
  // Zero means that there is no guest to go back to; the recovery test reads a real id from the
  // same reply.
  EXPECT_EQ(Ask<dto::LogoutInfoResponseDto>(ann_, "/player/logout/withinfo").guestPlayerId, 0);
  EXPECT_EQ(Error(ann_, "/player/auth/apple/quick", {{"id", "a"}}), "AU0001");
}

TEST_F(Players, RecoveryHandsBackTheDevicesEarlierGuest) {
  EXPECT_FALSE(Ask<dto::ConfigOptionsDto>(ann_, "/settings/config/options").showRecovery);
  Start();
  const Account lost = SignUp();
  // The clock moves on between the two sign-ups, so that lost is clearly the earlier guest.
  Wait(60);
  const Account fresh = SignUp();
  Ask<dto::RecoveryResponseDto>(fresh, "/player/account/recovery");
  EXPECT_EQ(Ask<dto::LogoutInfoResponseDto>(fresh, "/player/logout/withinfo").guestPlayerId,
            lost.id);
}

// The id is a guest's only credential: the seed, which decides friend codes, names and pictures,
// must tell nothing about it.
TEST_F(Players, IdsAreDrawnApartFromTheSeedAndKeptWithTheDatabase) {
  const QTemporaryDir folder;
  // Both runs use seed 7 and sign up the same number of guests, so whatever is derived from the
  // seed must come out the same at the same index.
  const auto guests = [&](const QString& data_folder) {
    Start({.data_folder = data_folder, .seed = 7});
    std::vector<Account> signed_up;
    for (int i = 0; i < 8; ++i) signed_up.push_back(SignUp());
    return signed_up;
  };
  const std::vector<Account> first = guests(folder.path());
  // This run gets no folder, which leaves the first run's database untouched for the third start
  // below.
  const std::vector<Account> second = guests({});
  // A single id may be small by chance, so it is enough that one of the eight reaches 2^52, which
  // is 4503599627370496. An id must also be above zero, as qint64 is signed.
  bool any_beyond_52_bits = false;
  for (size_t i = 0; i < first.size(); ++i) {
    EXPECT_EQ(first[i].publicId, second[i].publicId);
    EXPECT_EQ(first[i].username, second[i].username);
    EXPECT_NE(first[i].id, second[i].id);
    EXPECT_GT(first[i].id, 0);
    any_beyond_52_bits |= first[i].id >= qint64{1} << 52;
  }
  EXPECT_TRUE(any_beyond_52_bits);

  // The same folder is opened under another seed. The guests are still found by their ids, with
  // their coins and public ids, so the ids come from the database and are not worked out again
  // from the seed.
  Start({.data_folder = folder.path(), .seed = 8});
  for (const Account& guest : first) EXPECT_EQ(Purse(guest).coinsCount, kStartingCoins);
  EXPECT_EQ(Ask<Account>(first[0], "/facebook/connect/fbid").publicId, first[0].publicId);
}

TEST_F(Players, DeletingAnAccountGivesUpItsGames) {
  const qint64 game = Meet(ann_, bob_);
  Ask(ann_, "/player/account/delete");
  // The deleted account's id no longer signs anybody in.
  EXPECT_EQ(Error(ann_, "/facebook/connect/fbid"), "ID1001");
  EXPECT_NE(Load(bob_, game).info->player1->name, ann_.username);
  // The game ends in favour of the opponent who stayed, and bob_ receives 25 coins on top of those
  // he started with.
  EXPECT_EQ(Purse(bob_).coinsCount, kStartingCoins + 25);
}

// A French mark stands apart from its word, but on the same line.
TEST_F(Players, TheServersFrenchTextsKeepTheirMarksOnTheLineOfTheirWords) {
  const Account player = SignUp();
  const QRegularExpression apart(R"((?<![\x{00A0}\x{202F}])[:;!?](?=\s|$))");
  for (const QString& text :
       {Ask<dto::CurrentStoryResponseDto>(player, "/news/current", {{"locale", "fr_FR"}}).content,
        Ask<dto::DeepLinkResponseDto>(player, "/settings/share/deep_link", {{"locale", "fr_FR"}})
            .message,
        Ask<dto::ShareTwitter>(player, "/settings/share/twitter", {{"locale", "fr_FR"}}).body}) {
    // An empty text has no marks and would pass the next check without showing anything.
    EXPECT_THAT(text.toStdString(), testing::Not(testing::IsEmpty()));
    EXPECT_FALSE(apart.match(text).hasMatch()) << text.toStdString();
  }
}

// Nobody chose a guest's given name, so each reader reads it in their own language wherever it
// stands, the guest too; a name that somebody chose is the same for everybody.
TEST_F(Players, AGuestsGivenNameIsWrittenInTheReadersLanguage) {
  // Reads the name from the ranking of the viewer's own league, whose id has to be asked for
  // first. An account that is missing there throws, which fails the test instead of comparing an
  // empty name.
  const auto league_row = [&](const Account& viewer, const Account& of) {
    const auto league = Ask<dto::LeagueClientPlayerStatusDto>(viewer, "/league/player/status");
    const auto ranking = Ask<dto::LeagueClientRankingDto>(viewer, "/league/ranking",
                                                          {{"leagueId", league.currentLeagueId}});
    for (const auto& row : ranking.poolRanking) {
      if (row->publicId == of.publicId) return row->name;
    }
    throw std::runtime_error("not in the pool");
  };
  // The language must be set before the sign-up, because the guest's name in that reply is
  // expected in Spanish.
  language_ = "es-ES";
  const Account guest = SignUp();
  ASSERT_TRUE(guest.username.startsWith("Invitado ")) << guest.username.toStdString();
  // "Invitado " is nine characters long, so the rest is the guest's number. The assertion above
  // must stop the test first, as sliced needs a string of at least that length.
  const QString number = guest.username.sliced(9);
  // A chosen name in the very form of a given one. It must stay as it is, so the server has to go
  // by who chose the name and not by how it looks.
  const QString chosen = "Invitado 12345";
  Ask(ann_, "/player/update/data", {{"name", "Ann"}});
  Ask(bob_, "/player/update/data", {{"name", chosen}});
  // The guest makes no move in this game, so for ann_ it stays in theirMoves, where the loop looks
  // for it. In her game with bob_ he does move.
  const qint64 game = Meet(guest, ann_);
  Play(guest, Meet(guest, bob_));
  Play(bob_, Meet(bob_, ann_));
  Ask<dto::AddFriendResponseDto>(ann_, "/friend/new", {{"opponentId", guest.publicId}});

  // Covers tags with and without a region, and an empty language, which reads as English. Each
  // word keeps its trailing space, since the number is appended directly: "Gast " and "123" would
  // give "Gast 123".
  const std::pair<QByteArray, QString> kReaders[]{
      {"it-IT", "Ospite "}, {"de", "Gast "}, {"pt-BR", "Convidado "}, {"", "Guest "}};
  for (const auto& [language, word] : kReaders) {
    SCOPED_TRACE(language.toStdString());
    language_ = language;
    const QString given = word + number;
    EXPECT_EQ(Ask<Account>(guest, "/facebook/connect/fbid").username, given);
    EXPECT_EQ(Load(ann_, game).info->player1->name, given);
    EXPECT_EQ(List(ann_).theirMoves.at(0)->opponentName, given);
    EXPECT_EQ(
        Ask<dto::FriendsStatsListResponseDto>(ann_, "/friend/stats").items.at(0)->opponentName,
        given);
    // ann_ has met both the guest and bob_, so one list must hold a name that is translated and
    // one that is not.
    for (const auto& met :
         Ask<dto::OpponentsHistoryResponseDto>(ann_, "/player/opponents").opponents)
      EXPECT_EQ(met->name, met->publicId == guest.publicId ? given : chosen);
    EXPECT_EQ(league_row(guest, guest), given);
    EXPECT_EQ(league_row(ann_, guest), given);
    EXPECT_EQ(league_row(bob_, bob_), chosen);
    EXPECT_EQ(Load(guest, game).info->player2->name, "Ann");
  }
}

// These requests carry no player at all, and each must still be answered without an error.
TEST_F(Players, NobodyIsLoggedOutForAskingBeforeTheSignIn) {
  for (const char* path :
       {"/settings/global", "/settings/config/options", "/settings/shop", "/settings/shop/version",
        "/player/update/data", "/data/update", "/player/dailybonus/remaining_time_ex",
        "/news/current", "/game/list", "/game/conf", "/player/inventory", "/player/stats/user",
        "/friend/stats", "/player/opponents", "/player/suggestions", "/reward/list",
        "/rewardads/list", "/league/player/status", "/league/history"}) {
    EXPECT_EQ(Error({}, path), "") << path;
  }
  // An id that nobody signed up with is treated like no id.
  EXPECT_EQ(Error({.id = 5}, "/settings/global"), "");
  // The leniency has limits: starting as a player needs one, and an unknown path is still an
  // error.
  EXPECT_EQ(Error({}, "/player/start"), "UK0000");
  EXPECT_NE(Error({}, "/no/such/path"), "");
  // The reply is the server's time in milliseconds, then that time minus the client's. The
  // client's clock is 250 ahead here, hence -250.
  EXPECT_EQ(Get("/rest/time/sync", {{"t", qint64{now_ms_ + 250}}}).body, "1800000000000,-250");
}

TEST_F(Players, PicturesFollowTheServersAddress) {
  // Checking the port makes sure that the address is a full one on the base set below, since
  // Handle takes only the path and the query and would not notice.
  const auto fetch = [&](const QString& address) {
    const QUrl url(address);
    EXPECT_EQ(url.port(), 4242);
    return server_->Handle({.path = url.path(), .query = url.query().toUtf8()});
  };
  const QByteArray jpeg = Picture();
  EXPECT_EQ(Error(ann_, "/player/update/picture", {{"picture", "<svg>"}}), "UK0000");
  Ask<dto::PlayerPictureDto>(ann_, "/player/update/picture", {{"picture", jpeg}});

  // The base is set after the upload, so the address in the profile must be put together when it
  // is read and not when the picture is stored.
  server_->SetBaseUrl("http://127.0.0.1:4242");
  const QString address = Profile(bob_, ann_).opponentPictureUrl;
  EXPECT_EQ(fetch(address).body, jpeg);
  Ask(ann_, "/player/picture/remove");
  // The address was kept from before the removal, and it must stop working, not merely vanish from
  // the profile.
  EXPECT_EQ(fetch(address).status, 404);

  const auto list = Ask<dto::PlayerSuggestionsResponseDto>(ann_, "/player/suggestions").suggestions;
  // fromData gives a null image for bytes that it cannot decode, so this shows that a suggestion's
  // address leads to a real picture.
  EXPECT_FALSE(QImage::fromData(fetch(list.back()->pictureUrl).body).isNull());
}

TEST_F(Players, APictureIsServedOnlyAtItsOwnAddressWhichNobodyCanCountTo) {
  const auto fetch = [&](const QString& address) {
    const QUrl url(address);
    return server_->Handle({.path = url.path(), .query = url.query().toUtf8()});
  };
  const auto upload = [&](const Account& who, const QByteArray& jpeg) {
    return Ask<dto::PlayerPictureDto>(who, "/player/update/picture", {{"picture", jpeg}}).picture;
  };
  // Different colours give different bytes, so a picture served at the wrong address would be
  // noticed.
  const QByteArray ann_jpeg = Picture({16, 16}, "JPEG", Qt::red);
  const QByteArray bob_jpeg = Picture({16, 16}, "JPEG", Qt::blue);
  // The same bytes are uploaded again below. The address must change all the same, and this first
  // one must then lead nowhere.
  const QString first = upload(ann_, ann_jpeg);
  Ask(bob_, "/player/update/private/account", {{"isPrivateAccount", true}});
  const QString bobs = upload(bob_, bob_jpeg);
  const QString ann_address = upload(ann_, ann_jpeg);

  for (const QString& address : {ann_address, bobs}) {
    // The whole query is the token, 32 hex digits or 128 bits, with no number of the upload or
    // player beside it.
    EXPECT_THAT(QUrl(address).query().toStdString(), testing::MatchesRegex("token=[0-9a-f]{32}"));
  }
  EXPECT_EQ(fetch(ann_address).body, ann_jpeg);
  EXPECT_EQ(fetch(bobs).body, bob_jpeg);
  EXPECT_NE(first, ann_address);
  // Small numbers are tried both as an id and as a token, as somebody counting upwards would do.
  for (int id = 0; id < 5; ++id) {
    for (const QString& query : {QString("id=%1").arg(id), QString("token=%1").arg(id)}) {
      EXPECT_EQ(fetch("/pictures/upload?" + query).status, 404) << query.toStdString();
    }
  }
  // The last entry is nearly right: the token ends the address, so replacing four characters
  // changes only its tail, and a match on the beginning alone would serve the picture.
  for (const QString& wrong :
       {first, QString("/pictures/upload?token="), QString("/pictures/upload"),
        QString(bobs).replace(bobs.size() - 4, 4, "0000")}) {
    EXPECT_EQ(fetch(wrong).status, 404) << wrong.toStdString();
  }
}

// What an earlier version stored: pictures found by their number, and Google links whose ids were
// made of the names of the desktop's test accounts.
TEST_F(Players, AnEarlierDatabaseLeadsNobodyToAPictureOrAGoogleLinkByGuessing) {
  const QTemporaryDir folder;
  Start({.data_folder = folder.path()});
  const Account ann = SignUp();
  const Account bob = SignUp();
  const QByteArray jpeg = Picture();
  Ask<dto::PlayerPictureDto>(ann, "/player/update/picture", {{"picture", jpeg}});
  Google(ann, "local-alex-morgan");
  // The server must let go of the folder before the test opens the same database itself.
  server_.reset();
  {
    server::Database earlier(folder.path());
    // The index goes first, since a column that an index still uses cannot be dropped.
    earlier.Run("DROP INDEX uploads_by_token");
    earlier.Run("ALTER TABLE uploads DROP COLUMN token");
    // Writes the address in the old form, such as /pictures/upload?id=1 for upload 1. The row is
    // found by userId; the account's id is its credential and a different value.
    earlier.Run(
        "UPDATE players SET picture = '/pictures/upload?id=' || "
        "(SELECT id FROM uploads WHERE player = players.id) WHERE id = ?",
        {ann.userId});
  }
  // Opening the folder again has to bring the old rows up to date: the same picture gets an
  // address with a token, and its number leads nowhere.
  Start({.data_folder = folder.path()});

  const QUrl address(Profile(bob, ann).opponentPictureUrl);
  EXPECT_THAT(address.query().toStdString(), testing::MatchesRegex("token=[0-9a-f]{32}"));
  EXPECT_EQ(server_->Handle({.path = address.path(), .query = address.query().toUtf8()}).body,
            jpeg);
  EXPECT_EQ(server_->Handle({.path = "/pictures/upload", .query = "id=1"}).status, 404);

  const Parameters legacy{{"id", "local-alex-morgan"}, {"idToken", "anything"}};
  EXPECT_FALSE(
      Ask<dto::AccountCheckResponseDto>({}, "/player/account/google/check", legacy).hasAccount);
  // Signing in with the old id still works, but leads to another account than ann's.
  EXPECT_NE(Ask<dto::AuthenticationResponseDto>({}, "/player/auth/google", legacy).id, ann.id);
  // The player's own installation signs in with the player id and the account's new id.
  const auto relinked = Google(ann, "5f0c3b9e2d8a41c7b6e09f1a2d3c4b5a");
  EXPECT_EQ(relinked.id, ann.id);
  EXPECT_FALSE(relinked.isNewPlayer);
}

// Its profile shows nobody a private account's picture, and neither do the lists of others, those
// of its past opponents included. The games that it plays still show it to its opponents.
TEST_F(Players, APrivateAccountsPictureIsInNobodyElsesListsButInItsGames) {
  // Returns a copy of the row, as the ranking that owns it ends with the call. The two helpers
  // below copy for the same reason.
  const auto league_row = [&](const Account& viewer, const Account& of) {
    const auto league = Ask<dto::LeagueClientPlayerStatusDto>(viewer, "/league/player/status");
    const auto ranking = Ask<dto::LeagueClientRankingDto>(viewer, "/league/ranking",
                                                          {{"leagueId", league.currentLeagueId}});
    for (const auto& row : ranking.poolRanking) {
      if (row->publicId == of.publicId) return *row;
    }
    throw std::runtime_error("not in the pool");
  };
  const auto favourite = [&](const Account& viewer) {
    return *Ask<dto::FriendsStatsListResponseDto>(viewer, "/friend/stats").items.at(0);
  };
  const auto last_opponent = [&](const Account& viewer) {
    return *Ask<dto::OpponentsHistoryResponseDto>(viewer, "/player/opponents").opponents.at(0);
  };
  // This has to come before ann_ turns private, since a private account refuses new friends with
  // PA0000.
  Ask<dto::AddFriendResponseDto>(bob_, "/friend/new", {{"opponentId", ann_.publicId}});
  const qint64 game = Meet(ann_, bob_);
  Ask<dto::PlayerPictureDto>(ann_, "/player/update/picture", {{"picture", Picture()}});
  // The result is dropped. ann_ asks for her own league before bob_ searches his pool for her row,
  // and league_row throws if it is not there.
  league_row(ann_, ann_);
  // Private first and then public again, so that the picture is seen to come back. Name and public
  // id must stay in both rounds: only the picture is withheld, not the entry.
  for (const bool is_private : {true, false}) {
    Ask(ann_, "/player/update/private/account", {{"isPrivateAccount", is_private}});
    EXPECT_EQ(league_row(bob_, ann_).picture.isEmpty(), is_private);
    EXPECT_EQ(league_row(bob_, ann_).name, ann_.username);
    EXPECT_EQ(favourite(bob_).opponentPictureUrl.isEmpty(), is_private);
    EXPECT_EQ(favourite(bob_).opponentName, ann_.username);
    EXPECT_EQ(last_opponent(bob_).picture.isEmpty(), is_private);
    EXPECT_EQ(last_opponent(bob_).publicId, ann_.publicId);
    // The owner sees the picture in either round, and so does the opponent in the game.
    EXPECT_FALSE(league_row(ann_, ann_).picture.isEmpty());
    EXPECT_FALSE(Load(bob_, game).info->player1->picture.isEmpty());
  }
}

// Its code is in league rows, so inviting it must not show a stranger the picture that its profile
// keeps back: that comes with the game only once the private account has entered it.
TEST_F(Players, AnInvitationShowsAPrivateAccountsPictureOnlyOnceItIsAccepted) {
  Ask<dto::PlayerPictureDto>(bob_, "/player/update/picture", {{"picture", Picture()}});
  Ask(bob_, "/player/update/private/account", {{"isPrivateAccount", true}});
  const auto created = Ask<dto::GameDataResponseDto>(ann_, "/game/new/friend_code",
                                                     {{"opponentPublicId", bob_.publicId}});
  // Collects the four places where ann_ could see the picture: two sizes in the game list and two
  // in the loaded game. The game is taken from whichever list holds it, because her move below can
  // shift it from one to the other.
  const auto pictures = [&] {
    const dto::ListGameResponseDto list = List(ann_);
    const dto::ListGameItemDto listed =
        *(list.theirMoves.empty() ? list.yourMoves : list.theirMoves).at(0);
    const LoadedGame loaded = Load(ann_, created.id);
    return std::vector{listed.opponentPicture.toStdString(),
                       listed.mediumOpponentPicture.toStdString(),
                       loaded.info->player2->picture.toStdString(),
                       loaded.info->player2->pictureMedium.toStdString()};
  };
  EXPECT_TRUE(created.player2->picture.isEmpty());
  // Her own move does not count as bob_'s acceptance, so the picture must still be absent
  // afterwards.
  Play(ann_, created.id);
  EXPECT_THAT(pictures(), testing::Each(IsEmpty()));
  // Opening the invitation accepts it.
  EXPECT_FALSE(Load(bob_, created.id).info->player2->picture.isEmpty());
  EXPECT_THAT(pictures(), testing::Each(testing::Not(IsEmpty())));
}

TEST_F(Players, ABlockEndsFriendshipGamesAndInvitations) {
  // The friend paths read opponentId and the path for a new game reads opponentPublicId, so one
  // set with both names serves all of them.
  const Parameters ann{{"opponentId", ann_.publicId}, {"opponentPublicId", ann_.publicId}};
  const Parameters bob{{"opponentId", bob_.publicId}};
  Ask(bob_, "/player/update/private/account", {{"isPrivateAccount", "True"}});
  // Privacy works in one direction: nobody can befriend bob_, but he can still befriend others.
  EXPECT_EQ(Error(ann_, "/friend/new", bob), "PA0000");
  EXPECT_EQ(Error(bob_, "/friend/new", ann), "");
  const qint64 game = Meet(ann_, bob_);
  EXPECT_THAT(Ask<dto::OpponentsHistoryResponseDto>(bob_, "/player/opponents").opponents,
              SizeIs(1));

  EXPECT_TRUE(Ask<dto::BlockPlayerResponseDto>(ann_, "/block/player", bob).success);
  // A repeated block is answered without an error but reports no success, as nothing changed.
  EXPECT_FALSE(Ask<dto::BlockPlayerResponseDto>(ann_, "/block/player", bob).success);
  EXPECT_TRUE(Load(bob_, game).newState->state->isFinished);
  EXPECT_THAT(Ask<dto::FriendsStatsListResponseDto>(bob_, "/friend/stats").items, IsEmpty());
  EXPECT_EQ(Profile(bob_, ann_).blockedStatus, dto::PlayerBlockedStatusDto::BLOCKED_BY_OPPONENT);
  // The block ended the open game, and the win goes to bob_, the one who was blocked.
  EXPECT_EQ(Profile(bob_, ann_).nbWonGamesAgainstHim, 1);
  EXPECT_EQ(Error(bob_, "/friend/new", ann), "PB0000");
  EXPECT_EQ(Error(bob_, "/friend/delete", ann), "FR0003");
  EXPECT_EQ(Error(bob_, "/game/new/friend_code", ann), "PB0001");
}

TEST_F(Players, ChatIsCountedPushedLockedAndHidden) {
  const QString room = Load(ann_, Meet(ann_, bob_)).info->roomId;
  const auto in_room = [&](const char* key, const QVariant& value) {
    return Parameters{{"roomId", room}, {key, value}};
  };
  const auto messages = [&](const Account& who, qint64 after) {
    return Ask<dto::ChatMessageListResponseDto>(who, "/chat/messages2",
                                                in_room("lastMessageId", after))
        .messages;
  };
  // Asks for two rooms in one list separated by commas, the second of which does not exist; it
  // must not spoil the count of the first.
  const auto unread = [&](const Account& who) {
    return Ask<dto::ChatUnreadMessageCountResponseDto>(who, "/chat/count",
                                                       {{"roomId", room + ",x"}})
        .count.at(0)
        ->count;
  };
  // The first line would break a statement put together from text. Both messages arriving shows
  // that it was stored as plain content.
  for (const char* line : {"'); DROP TABLE games; --", "ça va ?"}) {
    Call(ann_, "/chat/send2", in_room("message", QString(line)));
  }
  const auto both = messages(bob_, -1);
  ASSERT_THAT(both, SizeIs(2));
  EXPECT_TRUE(both[1]->content == "ça va ?" && both[1]->userId == ann_.userId);
  // The id given is excluded: after the first of two messages, one is left.
  EXPECT_THAT(messages(bob_, both[0]->id), SizeIs(1));
  const QJsonObject push = Pushes(bob_).at(1);
  EXPECT_TRUE(push["r"] == room && push["u"] == QString::number(bob_.userId));
  // Reading the pushes takes them away, so a second read finds none.
  EXPECT_THAT(Pushes(bob_), IsEmpty());

  // Marking up to the first message leaves the second unread for bob_. For ann_ the count is zero,
  // as her own messages are not unread to her.
  Call(bob_, "/chat/mark", in_room("lastMessageId", both[0]->id));
  EXPECT_EQ(unread(bob_), 1);
  EXPECT_EQ(unread(ann_), 0);
  EXPECT_EQ(Error(SignUp(), "/chat/messages2", in_room("lastMessageId", 0)), "ID1000");

  Call(bob_, "/chat/lock", in_room("lock", "True"));
  EXPECT_EQ(Pushes(ann_).at(0)["b"], QString::number(bob_.userId));
  EXPECT_NE(Error(ann_, "/chat/send2", in_room("message", "hello?")), "");
  // Hiding clears the room for bob_ alone. That ann_ still sees exactly two also shows that the
  // message refused by the lock was not stored.
  Call(bob_, "/chat/hide", {{"roomId", room}});
  EXPECT_THAT(messages(bob_, -1), IsEmpty());
  EXPECT_THAT(messages(ann_, -1), SizeIs(2));
}

// More than a person types, in every room together: a program would fill the disk.
TEST_F(Players, AWriterSendsAtMostThirtyMessagesAMinute) {
  const Parameters in_room{{"roomId", Load(ann_, Meet(ann_, bob_)).info->roomId},
                           {"message", "hello"}};
  for (int n = 0; n < 30; ++n) Call(ann_, "/chat/send2", in_room);
  Wait(59);
  // Get is used for the status and the waiting time of the refusal, so the player and the locale
  // have to be added by hand.
  Parameters as_ann = in_room;
  as_ann.insert({{"playerId", ann_.id}, {"locale", "en_US"}});
  const server::Reply refused = Get("/rest/chat/send2", as_ann);
  EXPECT_EQ(refused.status, 429);
  // The thirty messages were sent at second 0 and it is now second 59, so 60 - 59 = 1 second
  // remains.
  EXPECT_EQ(refused.retry_after, 1) << "until the first is a minute old";
  // The limit belongs to the writer and not to the room, where bob_ can still write.
  EXPECT_EQ(Error(bob_, "/chat/send2", in_room), "");
  Wait(1);
  EXPECT_EQ(Error(ann_, "/chat/send2", in_room), "");
}

TEST_F(Players, TheShopSellsWhatItsCatalogueSaysWhileRubiesLast) {
  const auto shop = Ask<dto::StoreProductsResponseDto>(ann_, "/settings/shop");
  const dto::ProductDto& pack = *shop.coins.at(2);
  // The division rounds down to the packs that ann_ can pay for, and the loop tries one more. With
  // 10 rubies and a price of 4, say, two purchases succeed and the third gives GA0003.
  const int packs = Purse(ann_).rubyCount / static_cast<int>(pack.price);
  for (int bought = 0; bought <= packs; ++bought) {
    EXPECT_EQ(Error(ann_, "/shop/virtual/purchase", {{"productId", pack.id}}),
              bought < packs ? "" : "GA0003");
  }
  EXPECT_EQ(Purse(ann_).coinsCount, kStartingCoins + packs * pack.quantity);
  // The days without ads add up over the packs, here turned into seconds.
  EXPECT_EQ(Purse(ann_).stopAdsUntil, packs * pack.stopAdsDuration * kDay);
  // A client that sends the version it already has gets a reply without one.
  EXPECT_TRUE(Ask<dto::StoreProductsResponseDto>(ann_, "/settings/shop", {{"v", shop.version}})
                  .version.isNull());
}

TEST_F(Players, GiftsAreGivenOnceAndComeBackWithTime) {
  // Counts the successes before the first refusal. The bound of 99 ends the loop should the server
  // never refuse.
  const auto claims = [&](const char* path, const Parameters& parameters) {
    int count = 0;
    while (count < 99 && Error(ann_, path, parameters).empty()) ++count;
    return count;
  };
  for (int visit = 0; visit < 2; ++visit) {
    Wait(7 * kDay);
    Ask(ann_, "/player/start");
    const auto reward = Ask<dto::ListRewardDto>(ann_, "/reward/list").rewards.at(0);
    // bob_ must try before ann_ accepts; afterwards a refusal could just as well mean that the
    // reward was used up.
    EXPECT_NE(Error(bob_, "/reward/accept", {{"rewardId", reward->id}}), "");
    EXPECT_EQ(claims("/reward/accept", {{"rewardId", reward->id}}), 1);
    EXPECT_EQ(claims("/player/dailybonus", {}), 1);
    EXPECT_EQ(claims("/rewardads/give", {{"category", "GIFT_COINS"}}), 5);
  }
  // One visit brings 250 + 100 + 5 * 25 = 475 coins, so two bring 950.
  EXPECT_EQ(Purse(ann_).coinsCount, kStartingCoins + 2 * (250 + 100 + 5 * 25));
}

// The client tells the player what a gift brings from its reply alone, so the reply must be the
// whole of what the purse gains.
struct Amounts {
  // Amounts that are not given stay zero, so Amounts{100} also claims that no jokers or rubies
  // were gained.
  int coins = 0, jokers = 0, rubies = 0;
  bool operator==(const Amounts&) const = default;
  // googletest finds this by its name and prints the amounts in words when a comparison fails.
  friend void PrintTo(const Amounts& amounts, std::ostream* out) {
    *out << amounts.coins << " coins, " << amounts.jokers << " jokers, " << amounts.rubies
         << " rubies";
  }
};

TEST_F(Players, EveryGiftGivesWhatItsReplySaysAndNothingElse) {
  const auto purse = [&] {
    const auto inventory = Purse(ann_);
    return Amounts{inventory.coinsCount, inventory.jokerCount, inventory.rubyCount};
  };
  Wait(7 * kDay);
  Ask(ann_, "/player/start");
  const qint64 reward = Ask<dto::ListRewardDto>(ann_, "/reward/list").rewards.at(0)->id;
  // The claims are kept as functions so that each runs inside the loop, after the purse has been
  // read. Called here, they would change the purse before it was measured.
  const std::pair<const char*, std::function<Amounts()>> kGifts[] = {
      {"daily bonus",
       [&] { return Amounts{Ask<dto::DailyBonusResponseDto>(ann_, "/player/dailybonus").coins}; }},
      // Its popup writes the coins alone.
      {"come-back reward",
       [&] {
         return Amounts{Ask<dto::AcceptRewardDto>(ann_, "/reward/accept", {{"rewardId", reward}})
                            .reward->coins};
       }},
  };
  for (const auto& [gift, claim] : kGifts) {
    const Amounts before = purse();
    const Amounts told = claim();
    const Amounts after = purse();
    EXPECT_EQ((Amounts{after.coins - before.coins, after.jokers - before.jokers,
                       after.rubies - before.rubies}),
              told)
        << gift;
    // A gift of nothing would satisfy the comparison above with zero on both sides.
    EXPECT_NE(told, Amounts{}) << gift;
  }
  for (const char* category :
       {"GIFT_COINS", "GIFT_JOKERS", "WRONG_WORD_JOKERS", "HELP_COINS_OR_JOKERS"}) {
    const Amounts before = purse();
    const auto told =
        Ask<dto::RewardAdsResponseDto>(ann_, "/rewardads/give", {{"category", category}});
    const Amounts after = purse();
    // The rubies are left at zero on the right, so an ad that changed them without saying so would
    // fail.
    EXPECT_EQ((Amounts{after.coins - before.coins, after.jokers - before.jokers,
                       after.rubies - before.rubies}),
              (Amounts{told.coinsAmount, told.jokersAmount}))
        << category;
  }
}

TEST_F(Players, APrivateAccountShowsNothingAndTakesNoChat) {
  const Parameters hello{{"roomId", Meet(ann_, bob_)}, {"message", "hello"}};
  // Clears the pushes that the new game caused, so that the first one read in the loop comes from
  // the change of privacy.
  Pushes(ann_);
  for (const bool is_private : {true, false}) {
    Ask(bob_, "/player/update/private/account", {{"isPrivateAccount", is_private}});
    // The push names bob_ when his chat closes and carries an empty value when it opens again.
    EXPECT_EQ(Pushes(ann_).at(0)["b"], is_private ? QString::number(bob_.userId) : "");
    EXPECT_EQ(Error(ann_, "/chat/send2", hello), is_private ? "UK0000" : "");
    const auto profile = Profile(ann_, bob_);
    EXPECT_EQ(profile.isPrivateAccount, is_private);
    EXPECT_EQ(profile.level, is_private ? 0 : 1);
  }
}

// Nobody else gets to read a private player's games, whose replays would name them.
TEST_F(Players, APrivatePlayersGamesAreReplayedToItsTwoPlayersOnly) {
  const Account carol = SignUp();
  const qint64 game = Meet(ann_, bob_);
  // The game is resigned so that it is over before anybody asks for its replay.
  Ask<dto::GameResignResponseDto>(ann_, "/play/resign", {{"gameId", game}});
  Ask(bob_, "/player/update/private/account", {{"isPrivateAccount", true}});
  // Gives either the error code or both names as one string, so a refusal and a replay can be
  // checked in the same way.
  const auto replay = [&](const Account& viewer, const Parameters& parameters) {
    const std::string error = Error(viewer, "/gamereplay/hof/load", parameters);
    if (!error.empty()) return error;
    const auto start =
        Ask<dto::GameReplayResponseDto>(viewer, "/gamereplay/hof/load", parameters).startState;
    return (start->player1Name + " " + start->player2Name).toStdString();
  };
  const std::string both = (ann_.username + " " + bob_.username).toStdString();
  const Parameters named{{"hofPlayerPublicId", ann_.publicId}, {"gameId", game}};
  const Parameters latest{{"hofPlayerPublicId", ann_.publicId}};
  // ann_ is not private herself, but a replay of her game would name bob_, so carol is refused
  // whether she names the game or asks for the latest.
  EXPECT_EQ(replay(carol, named), "ID1000");
  EXPECT_EQ(replay(carol, latest), "ID1000");
  EXPECT_EQ(replay(carol, {{"hofPlayerPublicId", bob_.publicId}}), "ID1000");
  EXPECT_EQ(replay(ann_, named), both);
  EXPECT_EQ(replay(bob_, named), both);
  EXPECT_EQ(replay(bob_, {{"gameId", game}}), both);

  // With bob_ public again the same request succeeds, so it was his privacy that kept carol out.
  Ask(bob_, "/player/update/private/account", {{"isPrivateAccount", false}});
  EXPECT_EQ(replay(carol, latest), both);
}

}  // namespace
}  // namespace tavlin::test
