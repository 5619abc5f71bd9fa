/*
 * Takes the login screen and the account flows through signing in, linking, signing out, recovery
 * and deletion, and checks who is signed in afterwards. PlayerId tells the player of the moment,
 * while UserData holds the guest, Google and Facebook ids that a later launch or login starts
 * from, so many tests look at both. Those about an existing guest use a fixture that has signed
 * one in, and the others begin at the login screen. A refusal or a held reply is set by its path,
 * before the step that sends the request.
 */
#include <gmock/gmock.h>

#include <QDir>
#include <QFile>

#include "accounts/auth/auth_service.h"
#include "accounts/local_player.h"
#include "engine/core/wiring.h"
#include "engine/scene/templates.h"
#include "engine/ui/label.h"
#include "foundation/localization/locale_utils.h"
#include "foundation/preferences/user_data.h"
#include "local_server/words/word_list.h"
#include "platform/sign_in/google_sign_in.h"
#include "platform/sign_in/local_google_sign_in.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/user_folder.h"
#include "platform/system/crash_reporter.h"
#include "protocol/dto/accounts.h"
#include "shell/popups/svc_popup.h"
#include "support/account_steps.h"
#include "support/edited_replies.h"

namespace tavlin::test {
namespace {

using testing::HasSubstr;
using testing::Not;

constexpr auto kGuestLogin = "/facebook/connect/fbid";
constexpr auto kGoogleLogin = "/player/auth/google";

// The id is 0 when nobody is signed in, as after the deletion of an account.
qint64 PlayerId() { return AppContext::Instance().LocalPlayerId(); }

// Gives each test an app with one guest signed in. Both members are initialised before the body of
// the constructor runs, so the app is ready to sign in there, and the id is kept for comparison
// with whoever is signed in later.
struct SignedInGuest : testing::Test {
  SignedInGuest() {
    app.SignInAsGuest();
    guest = PlayerId();
  }

  // This scenario has an earlier account on the server that can be recovered, which two of the
  // tests below rely on.
  App app{{.scenario = "recovery"}};
  qint64 guest = 0;
};

TEST(Login, WarnsANewGuestAndRemembersThem) {
  App app({.scenario = "returning"});
  app.WaitForLevel("Login");
  app.Advance(1);
  app.Screenshot("login");
  // The Facebook button is for those who have a former account with it, as a later test shows, and
  // this installation knows of none.
  EXPECT_FALSE(app.Shows("apple") || app.Shows("facebook"));
  app.Click("guest");
  AnswerPopup(app, "AlertGuestPopup", "stayGuest");
  app.WaitForLevel("Home");
  // The first login as a guest carries no player id, so the server has no earlier account to go
  // back to.
  EXPECT_FALSE(app.http().Last(kGuestLogin).Params().contains("playerId"));
  const qint64 guest = PlayerId();
  const QString name = LocalPlayerOrEmpty()->Name();

  app.Relaunch();
  app.WaitForLevel("Home");
  EXPECT_EQ(PlayerId(), guest);

  SignOut(app);
  app.Relaunch();
  app.WaitForLevel("Login");
  EXPECT_THAT(app.Text("guest").toStdString(),
              HasSubstr(LocaleUtils::GetPlayerName(name).toStdString()));
  // The button now bears the guest's name and leads straight to the home screen. The warning does
  // not come again, since no new account is made.
  app.Click("guest");
  app.WaitForLevel("Home");
  EXPECT_EQ(PlayerId(), guest);
}

TEST(Login, ComesBackFromACancelledOrRefusedSignIn) {
  App app({.scenario = "returning"});
  app.WaitForLevel("Login");
  app.Click("google");
  app.Advance(1);
  app.Screenshot("login_account_chooser");
  app.Back();
  app.Settle();
  EXPECT_EQ(app.PopupKey(), "");

  // The refusal has to be waiting before an account is chosen, because that choice sends the
  // login.
  app.http().Script(kGoogleLogin, RefusalWith("AU0001"));
  app.Click("google");
  app.Click("account1");
  app.Settle();
  EXPECT_NE(app.PopupKey(), "");
  EXPECT_EQ(app.Level(), "Login");
  // A refused login must not leave an id behind that a later launch could take for a linked
  // account.
  EXPECT_EQ(UserData::Instance().GoogleUserId(), "");
}

// However a sign-in with Google fails, the player is told so in a popup on the login screen, and
// why when that is known: here ids that somebody else could have changed since the last launch,
// after which the chooser says that the accounts are new, and a choice that cannot be kept.
TEST(Login, SaysWhyAGoogleSignInFailed) {
  App app({.scenario = "returning"});
  // The ids of the test accounts lie in the user's folder, apart from the installation's own data,
  // where the choice of an account is kept.
  const QString ids = Wiring::Get<IUserFolder>().FilePath("test_accounts.json");
  app.WaitForLevel("Login");
  app.Click("google");
  app.Click("account0");
  app.WaitForLevel("Home");
  const QString first_id = LocalPlayerOrEmpty()->GoogleUserId();

  // Adds the right to write for others and leaves the rest as it is. That alone makes the ids
  // unfit for use at the next launch.
  ASSERT_TRUE(QFile::setPermissions(ids, QFile::permissions(ids) | QFile::WriteOther));
  app.Relaunch();
  // A failed sign-in is logged as an exception.
  app.AllowExceptions();
  app.WaitForPopup("PopupGoogleSignInFailed");
  app.WaitForLevel("Login");
  app.Advance(1);
  app.Screenshot("login_untrusted_accounts");
  EXPECT_TRUE(app.Text(app.PopupKey()).contains("Someone else could have changed"));
  app.Click("PopupGoogleSignInFailed/valid");
  app.Click("google");
  app.Advance(0.5);
  app.Screenshot("login_renewed_accounts");
  EXPECT_TRUE(app.Shows("accountChooser/renewed"));
  app.Click("account0");
  app.WaitForLevel("Home");
  const QString renewed_id = LocalPlayerOrEmpty()->GoogleUserId();
  // The account has been given a new id of 32 hexadecimal digits. It also differs from the first
  // one, so what stood in the open file is not used again.
  EXPECT_THAT(renewed_id.toStdString(), testing::MatchesRegex("[0-9a-f]{32}"));
  EXPECT_NE(renewed_id, first_id);

  // Where the installation keeps its choice, nothing can be written.
  SignOut(app);
  // A folder with the name of the file that would hold the choice makes writing it fail.
  ASSERT_TRUE(QDir().mkpath(Wiring::Get<IDataFolder>().FilePath("test_account")));
  app.Click("google");
  // The note that the accounts are new was shown at the choice before, and it does not come a
  // second time.
  EXPECT_FALSE(app.Shows("accountChooser/renewed"));
  app.Click("account0");
  app.WaitForPopup("PopupGoogleSignInFailed");
  app.Advance(1);
  app.Screenshot("login_sign_in_failed");
  EXPECT_TRUE(app.Text(app.PopupKey()).contains("You could not be signed in with Google"));
  app.Click("PopupGoogleSignInFailed/valid");
  app.Settle();
  EXPECT_EQ(app.Level(), "Login");
  EXPECT_EQ(app.PopupKey(), "");
}

// Where others may change the folder above the test accounts, the popup names that folder, so
// that the player knows which to mend. A long one is broken only after its separators, never at a
// space or a hyphen inside one of its names.
TEST(Login, NamesTheFolderAboveTheTestAccountsThatOthersMayChange) {
  for (const QString locale : {"en_US", "fr_FR"}) {
    // The window is narrow, so the long path cannot fit on one line and has to be broken.
    App app({.scenario = "returning", .window_size = {360, 640}, .locale = locale});
    // The names contain a space and hyphens, which are the places where a label would by itself
    // like to break a line.
    const QString open = Wiring::Get<IUserFolder>().Path() +
                         "/shared-by-everyone/Users of this computer/settings-and-data";
    ASSERT_TRUE(QDir().mkpath(open + "/tavlin"));
    // Others get the right to write on the outer folder alone. The inner one, which would hold the
    // file, is left as it was made, so the check has to look further up than the file's own
    // folder.
    ASSERT_TRUE(QFile::setPermissions(open, QFile::permissions(open) | QFile::WriteOther));
    // Replaces the sign-in service before the login screen is there to use it, with an accounts
    // file below the open folder.
    Wiring::Provide<IGoogleSignIn>(std::make_shared<LocalGoogleSignIn>(
        Wiring::Get<IDataFolder>().FilePath("test_account"), open + "/tavlin/test_accounts.json"));
    app.WaitForLevel("Login");
    app.AllowExceptions();
    app.Click("google");
    app.WaitForPopup("PopupGoogleSignInFailed");
    app.Advance(1);
    app.Screenshot("login_unsafe_folder_" + locale);
    EXPECT_FALSE(app.Shows("accountChooser"));
    EXPECT_EQ(app.CutOffTexts(), QStringList());

    // The marks where the path may break, or not, are not seen, and a no-break space looks like
    // any other.
    const auto unmarked = [](QString text) {
      // Takes out the word joiner (U+2060), the zero-width space (U+200B) and the line separator.
      // With the no-break spaces turned into plain ones, the text can be compared with the path as
      // the file system has it.
      text.remove(QChar(0x2060)).remove(QChar(0x200B)).remove(QChar::LineSeparator);
      return text.replace(QChar::Nbsp, ' ');
    };
    const auto labels = GetComponentsInChildren<Label>(app.Find("PopupGoogleSignInFailed"));
    const auto message = std::ranges::find_if(
        labels, [&](const Label* label) { return unmarked(label->text()).contains(open); });
    ASSERT_NE(message, labels.end()) << locale;
    QStringList lines = LinesOf(**message);
    for (QString& line : lines) line = unmarked(line);
    const auto first =
        std::ranges::find_if(lines, [](const QString& line) { return line.startsWith('/'); });
    ASSERT_NE(first, lines.end()) << lines.join('|').toStdString();
    // The path begins on the first line that starts with a slash and runs to the end of the
    // message, so every line from there on belongs to it.
    const QStringList shown(first, lines.end());
    ASSERT_GT(shown.size(), 1) << locale;
    // Joined with nothing between them, the lines have to give the whole path, so no character is
    // lost or added at a break.
    EXPECT_EQ(shown.join(""), open) << locale;
    // The last line ends the path and needs no separator, so it is left out. Of three lines, the
    // first two are checked.
    for (qsizetype i = 0; i + 1 < shown.size(); ++i) {
      EXPECT_TRUE(shown[i].endsWith('/'))
          << locale << ": " << shown[i].toStdString() << " / " << shown[i + 1].toStdString();
    }
  }
}

// A guest signs in with nothing but the player id, so the log and the crash journal show only its
// last four digits.
TEST(Login, LogsAPlayerIdOnlyByItsLastDigits) {
  App app({.scenario = "returning"});
  // The checks below search the whole log, so the buffer is made large enough that early lines are
  // not pushed out. The setting is made again after the relaunch, for the new run.
  const auto keep_whole_log = [] { Wiring::Get<ICrashReporter>().SetLogBufferSize(100000); };
  keep_whole_log();
  app.SignInAsGuest();
  const qint64 guest = PlayerId();
  app.Relaunch();
  keep_whole_log();
  app.WaitForLevel("Home");
  // An id of 19 digits, which the log may show just as ***4273. It comes with the reply to the
  // logout and is then kept as the guest to go back to.
  constexpr qint64 kEarlierGuest = 6'154'880'307'199'114'273;
  EditReplies<dto::LogoutInfoResponseDto>(app, "/player/logout/withinfo",
                                          [](auto& reply) { reply.guestPlayerId = kEarlierGuest; });
  SignOut(app);
  ASSERT_EQ(UserData::Instance().GuestPlayerId(), kEarlierGuest);
  app.AllowExceptions();
  // Logs an exception by hand, so that a report is written to the journal while the ids are
  // already known to the app.
  Log::Exception(std::runtime_error("a hook failed"));
  app.Step();

  QFile journal(Wiring::Get<IDataFolder>().FilePath("crash_reports.jsonl"));
  ASSERT_TRUE(journal.open(QIODevice::ReadOnly));
  const QString reports = journal.readAll();
  for (const qint64 id : {guest, kEarlierGuest}) {
    const QString whole = QString::number(id);
    // With more than 8 digits, the last four are less than half of the id. A very short one would
    // be shown almost whole.
    ASSERT_GT(whole.size(), 8);
    EXPECT_FALSE(app.Logged(whole) || reports.contains(whole)) << whole;
    EXPECT_TRUE(app.Logged("***" + whole.right(4))) << whole;
  }
  EXPECT_TRUE(reports.contains("[Player] id=***" + QString::number(guest).right(4)));
}

TEST_F(SignedInGuest, LinksGoogleSignsOutAndIn) {
  LinkGoogle(app);
  EXPECT_EQ(PlayerId(), guest);
  // The player stays the same but is now reached through Google, so the guest id is dropped.
  EXPECT_EQ(UserData::Instance().GuestPlayerId(), 0);
  const QString google_id = LocalPlayerOrEmpty()->GoogleUserId();
  ASSERT_NE(google_id, "");

  app.Relaunch();
  app.WaitForLevel("Home");
  EXPECT_EQ(PlayerId(), guest);

  SignOut(app);
  app.SignInAsGuest();
  const qint64 second_guest = PlayerId();
  EXPECT_NE(second_guest, guest);
  // The Google account already belongs to the first player, so the second guest cannot be linked
  // to it. The app offers to change over instead, and the login leads back to the first player.
  BeginLinkingGoogle(app);
  AnswerPopup(app, "PopupGoogleAssociateDisable", "valid");
  app.WaitForLevel("Login");
  app.Click("google");
  app.Click("account0");
  app.WaitForLevel("Home");
  EXPECT_EQ(PlayerId(), guest);
  // The second guest has not been linked to anything, so the id is kept. Without it there would be
  // no way back to that account.
  EXPECT_EQ(UserData::Instance().GuestPlayerId(), second_guest);
  EXPECT_FALSE(app.Logged(google_id));
  EXPECT_FALSE(app.Logged(app.http().Last(kGoogleLogin).Param("idToken")));
}

// As a second phone finds a Google account's games, so does a second installation of the same
// user of the computer find those of a test account.
TEST_F(SignedInGuest, FindsTheLinkedAccountAgainOnAnotherInstallation) {
  LinkGoogle(app);
  const QString google_id = LocalPlayerOrEmpty()->GoogleUserId();
  // The installation's own data goes, as the missing Google player id shows. The ids of the test
  // accounts outlast it, so the same choice gives the same Google account.
  app.Reinstall();
  app.WaitForLevel("Login");
  ASSERT_EQ(UserData::Instance().GooglePlayerId(), 0);
  app.Click("google");
  app.Click("account0");
  app.WaitForLevel("Home");
  EXPECT_EQ(PlayerId(), guest);
  EXPECT_EQ(LocalPlayerOrEmpty()->GoogleUserId(), google_id);
  // Found by the account alone, since this installation knew no player.
  EXPECT_THAT(app.http().Last(kGoogleLogin).Param("playerId"), testing::AnyOf("", "0"));
}

TEST_F(SignedInGuest, OffersTheLastGuestByNameOnlyWhileItCanComeBack) {
  const QString name = LocalPlayerOrEmpty()->Name();
  SignOut(app);
  ASSERT_THAT(app.Text("guest").toStdString(),
              HasSubstr(LocaleUtils::GetPlayerName(name).toStdString()));
  app.Click("guest");
  app.WaitForLevel("Home");
  ASSERT_EQ(PlayerId(), guest);

  // The guest id goes with the link, so the name would lead to a new, empty account.
  LinkGoogle(app);
  SignOut(app);
  app.Advance(1);
  app.Screenshot("login_after_link");
  EXPECT_THAT(app.Text("guest").toStdString(),
              Not(HasSubstr(LocaleUtils::GetPlayerName(name).toStdString())));
  app.Click("guest");
  app.WaitForPopup("AlertGuestPopup");
  // One login is that of the fixture and the other the return by name. The last click has opened
  // the warning and sent nothing yet.
  EXPECT_EQ(app.http().Count(kGuestLogin), 2);
}

TEST_F(SignedInGuest, StaysAGuestWhenTheSecondSignInIsCancelledOrSomebodyElse) {
  // The first choice closes the chooser without an account, and the second takes another account
  // than the one that the linking began with.
  for (const char* choice : {"accountChooser/close", "account2"}) {
    BeginLinkingGoogle(app);
    app.WaitForPopup("PopupGoogleAssociateAskConfirmation");
    // Signing out of Google between the two steps means that the confirmation has to ask for an
    // account again, which gives the player the chance to cancel or to choose somebody else.
    Wiring::Get<IGoogleSignIn>().SignOut();
    app.Click("valid");
    app.Click(choice);
    AnswerPopup(app, "PopupGoogleErrorConnection", "valid");
    app.Settle();
    EXPECT_EQ(PlayerId(), guest);
    EXPECT_FALSE(LocalPlayerOrEmpty()->HasGoogleId());
  }
  // Both cases are noticed in the app itself, so no login with Google has reached the server.
  EXPECT_EQ(app.http().Count(kGoogleLogin), 0);
}

TEST_F(SignedInGuest, KeepsTheGuestAccountWhenTheServerRefusesTheLink) {
  app.http().Script(kGoogleLogin, RefusalWith("AU0001"));
  BeginLinkingGoogle(app);
  AnswerPopup(app, "PopupGoogleAssociateAskConfirmation", "valid");
  app.WaitForLevel("Login");
  EXPECT_EQ(UserData::Instance().GooglePlayerId(), 0);

  app.Relaunch();
  // The same player comes back, so the refused link has left the stored guest id in place.
  app.SignInAsGuest();
  EXPECT_EQ(PlayerId(), guest);
}

TEST_F(SignedInGuest, RecoversAnEarlierAccount) {
  OpenSettings(app);
  app.Click("recovery");
  AnswerPopup(app, "PopupRecoveryAccount", "valid");
  // The change of the id is awaited first, because the home screen alone could still be that of
  // the guest.
  ASSERT_TRUE(app.AdvanceUntil([&] { return PlayerId() != guest; }));
  app.WaitForLevel("Home");
  EXPECT_EQ(LocalPlayerOrEmpty()->Name(), "Noa 1987");
}

// The account machine is busy when the recovery is answered, so the logout cannot start: the player
// hears so, and a later sign-out of their own leaves them on the login screen, not in the earlier
// account.
TEST_F(SignedInGuest, ARecoveryWhoseLogoutCannotStartSaysSoAndLeavesNothingBehind) {
  constexpr auto kRecovery = "/player/account/recovery";
  OpenSettings(app);
  // The order matters here. The recovery is asked for and held, a login with Google gets under
  // way, and then the answer is let through to find the account machine occupied.
  app.http().Hold(kRecovery);
  app.Click("recovery");
  AnswerPopup(app, "PopupRecoveryAccount", "valid");
  AuthService::Registered().LoginToGoogle(/*forceReset=*/false);
  app.Advance(1);
  app.http().Release(kRecovery);
  app.WaitForPopup("retry_Txt.Popup.Recovery.Account.NotNow");
  EXPECT_EQ(PlayerId(), guest);
  app.Back();
  app.Settle();
  app.Screenshot("recovery_not_now");
  app.Click("retry_Txt.Popup.Recovery.Account.NotNow/valid");
  app.Settle();

  SignOut(app);
  // Five seconds would be time enough for a recovery still waiting in the background to sign the
  // player in to the earlier account.
  app.Advance(5);
  app.Settle();
  EXPECT_EQ(app.Level(), "Login");
  EXPECT_FALSE(AuthService::Registered().IsUserLogged());
}

TEST_F(SignedInGuest, DeletesALinkedAccountOnlyWhenTheServerAgrees) {
  OpenSettings(app);
  // A guest is not offered the deletion, and once the account is linked the button for linking
  // goes in its turn.
  EXPECT_FALSE(app.Shows("deleteAccount"));
  LinkGoogle(app);
  OpenSettings(app);
  EXPECT_FALSE(app.Shows("association"));

  app.http().Script("/player/account/delete", RefusalWith("UK0000"));
  app.Click("deleteAccount");
  AnswerPopup(app, "DeleteAccount", "valid");
  AnswerPopup(app, "retry_Error_NET_UK0000", "valid");
  app.Settle();
  EXPECT_EQ(app.PopupKey(), "");
  // The refusal leaves everything as it was: the player is still signed in and the linked id is
  // still stored.
  EXPECT_TRUE(AuthService::Registered().IsUserLogged());
  EXPECT_NE(UserData::Instance().GooglePlayerId(), 0);

  // The scripted refusal has been used up by the first try, so this one is answered by the server
  // itself.
  app.Click("deleteAccount");
  AnswerPopup(app, "DeleteAccount", "valid");
  app.WaitForLevel("Login");
  EXPECT_EQ(PlayerId(), 0);
  EXPECT_EQ(UserData::Instance().GooglePlayerId(), 0);
}

TEST_F(SignedInGuest, ForgetsAnAccountThatTheServerDoesNotKnow) {
  app.Relaunch();
  // Set after the relaunch and before time moves on, so that it meets the login which the new run
  // makes by itself.
  app.http().Script(kGuestLogin, RefusalWith("ID1001"));
  app.WaitForLevel("Login");
  EXPECT_EQ(app.PopupKey(), "");
  EXPECT_EQ(UserData::Instance().GuestPlayerId(), 0);
}

TEST_F(SignedInGuest, LeavesTheFormerAccountWarningInTwoSteps) {
  int declined = 0;
  SvcPopup::Instance().ShowAlertFacebook([&] { ++declined; }, {}, {});
  // To cancel the warning leads to a confirmation. A cancel there goes back to the warning, and
  // just the second round, which confirms, runs the callback, so the count goes from 0 to 1 at the
  // very end.
  for (const char* answer : {"cancel", "valid"}) {
    AnswerPopup(app, "AlertFacebookPopup", "cancel");
    EXPECT_EQ(declined, 0);
    AnswerPopup(app, "confirm_A new way to sign in", answer);
  }
  EXPECT_EQ(declined, 1);
}

TEST_F(SignedInGuest, ReconnectsAFormerFacebookAccountUntilItIsLinked) {
  const qint64 former = guest;
  constexpr qint64 kOtherGuest = 4711;
  // The former account is the player whom the fixture has signed in, while the guest id is set to
  // somebody else. A login that took the wrong one of the two would show up in the player's id.
  UserData::Instance().SetFacebookPlayerId(former);
  UserData::Instance().SetGuestPlayerId(kOtherGuest);
  const auto expect_reconnected = [&] {
    app.WaitForLevel("Home");
    app.Settle();
    EXPECT_EQ(app.http().Last(kGuestLogin).Param("mayBeFacebookConnected"), "True");
    EXPECT_EQ(PlayerId(), former);
    EXPECT_EQ(LocalPlayerOrEmpty()->FbPlayerId(), former);
  };
  app.Relaunch();
  expect_reconnected();

  SignOut(app);
  // The relaunch has already sent a request like the one expected next. Without clearing it, the
  // check could be met by that old one.
  app.http().ClearRequests();
  app.Screenshot("login_former_account");
  app.Click("facebook");
  expect_reconnected();

  LinkGoogle(app);
  EXPECT_EQ(PlayerId(), former);
  // The link makes the Facebook id needless, so it is dropped. The other guest has no part in this
  // and stays stored.
  EXPECT_EQ(UserData::Instance().FacebookPlayerId(), 0);
  EXPECT_EQ(UserData::Instance().GuestPlayerId(), kOtherGuest);
}

/// The runs of two or more tiles, across and down, that the login screen draws around the name.
QStringList CrosswordWords(App& app) {
  // Each tile is entered twice, in its column by height and in its row by distance from the left.
  // The maps keep their keys sorted, so words are read down and across whatever the order of the
  // child items.
  QMap<qreal, QMap<qreal, QString>> columns, rows;
  for (QQuickItem* tile : app.Find("crossword")->childItems()) {
    const QString letter = tile->property("letter").toString();
    // Other children have no such property, which reads as an empty string, so they are passed
    // over.
    if (letter.isEmpty()) continue;
    columns[tile->x()][tile->y()] = letter;
    rows[tile->y()][tile->x()] = letter;
  }
  const qreal pitch = app.Find("crossword")->property("pitch").toReal();
  QStringList words;
  for (const auto* lines : {&columns, &rows}) {
    for (const auto& line : *lines) {
      QString run;
      // Starts far below any place on the screen, so the first tile of a line counts as coming
      // after a gap. The run is still empty then and nothing is added.
      qreal last = -1e9;
      for (const auto& [at, letter] : line.asKeyValueRange()) {
        // Neighbours lie one pitch apart, so a distance over one and a half ends the run. With a
        // pitch of 40 the limit is 60: tiles at 0, 40 and 80 form one run, and one at 200 begins
        // another. A run of a single tile is just a letter of a crossing word and is dropped.
        if (at - last > pitch * 1.5) {
          if (run.size() > 1) words << run;
          run.clear();
        }
        run += letter;
        last = at;
      }
      // No gap follows the last run of a line, so it has to be added here.
      if (run.size() > 1) words << run;
    }
  }
  return words;
}

class LoginInLanguage : public testing::TestWithParam<const char*> {};

// The words that cross the name are the player's language's own, as the sketches' are.
TEST_P(LoginInLanguage, CrossesTheNameWithWordsOfTheLanguage) {
  App app({.locale = GetParam()});
  app.WaitForLevel("Login");
  app.Advance(1);
  const QStringList words = CrosswordWords(app);
  // The name itself is one of the three. It is left out of the check below, because it need not
  // stand in a word list.
  EXPECT_EQ(words.size(), 3) << words.join(' ').toStdString();
  const auto& list = server::WordList::For(GetParam());
  for (const QString& word : words) {
    if (word != "TAVLIN")
      EXPECT_TRUE(list.Contains(word.toStdString())) << GetParam() << ": " << word;
  }
}

INSTANTIATE_TEST_SUITE_P(In, LoginInLanguage, testing::Values("de_DE", "fr_FR"));

}  // namespace

}  // namespace tavlin::test
