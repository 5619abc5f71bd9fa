/*
 * Drives the settings panel as a guest and compares its switches, links and labels with the stored
 * state and with what was sent to the server. The Settings fixture opens the panel before each
 * test, while LanguageSwitch builds its own app for each language. To find stale texts, the
 * language tests put a marked copy of the English table in place of the new language's before
 * choosing it. Refusals are scripted before the click that provokes them.
 */
#include <gmock/gmock.h>

#include <QUrlQuery>

#include "accounts/auth/auth_service.h"
#include "accounts/local_player.h"
#include "engine/ui/label.h"
#include "engine/ui/toggle.h"
#include "foundation/localization/byte_reader.h"
#include "foundation/localization/locale_utils.h"
#include "foundation/localization/localization.h"
#include "foundation/preferences/user_data.h"
#include "server_client/player_data/svc_player_inventory.h"
#include "shell/sound/sound_utils.h"
#include "support/account_steps.h"
#include "support/game_steps.h"
#include "support/home_steps.h"

namespace tavlin::test {
namespace {

// Each test gets a fresh app. The member is built before the constructor's body runs, although it
// is declared last.
struct Settings : testing::Test {
  Settings() {
    app.SignInAsGuest();
    OpenSettings(app);
  }

  bool IsOn(const QString& row) { return GetComponentInChildren<Toggle>(app.Find(row))->isOn(); }
  // Needs a link that has been opened before, since last() may not be called on an empty list.
  QUrl LastOpened() { return app.platform().urls().opened.last(); }

  App app{{.scenario = "recovery"}};
};

TEST_F(Settings, EveryLabelFollowsAChangeOfLanguage) {
  app.Advance(0.5);
  app.Screenshot("settings");
  EXPECT_THAT(app.CutOffTexts(), testing::IsEmpty());
  app.Click("language");
  app.Advance(0.5);
  app.Screenshot("settings_languages");
  EXPECT_FALSE(app.Shows("yy"));

  // A mark on every text shows which labels were looked up again.
  auto& languages = Localization::instance().languages;
  // Must come before the click that selects the language. An entry "title = Settings" becomes
  // "title = #Settings". The result of the search is dereferenced unchecked, so the language has
  // to be in the list.
  std::ranges::find(languages, "de_DE", &LanguageFile::name)->bytes =
      LanguageFile::Load("locale/en_US")->bytes.replace(" = ", " = #");
  app.Click("de_DE");
  app.Advance(0.5);
  EXPECT_EQ(AppContext::Instance().UserSettings().GameLocale(), "de_DE");
  // Keeps the lines whose first character is not the mark: "#Language" drops out, "Language" would
  // stay, and an empty line has no character to match. Just the build info may remain, as it is
  // not translated.
  EXPECT_THAT(app.Text("settings").split('\n').filter(QRegularExpression("^[^#]")),
              testing::ElementsAre(app.Text("buildInfo")));
  app.Click("dictionary");
  EXPECT_EQ(LastOpened().path(), "/hc/de/3-tavlin-mobile/section/25-dictionary/");
}

TEST_F(Settings, TheSwitchesShowWhatIsStored) {
  // The first state is read, not assumed, so the test holds whatever the default is.
  const bool sound = IsOn("soundEffects");
  app.Click("soundEffects");
  EXPECT_NE(SoundUtils::GetInstance().IsSoundEffectEnabled(), sound);

  constexpr auto kQuestion = "PopupConfirmePrivateAccountKey";
  constexpr auto kPath = "/player/update/private/account";
  app.http().Script(kPath, RefusalWith("UK0000"));
  app.Click("privateAccount");
  app.WaitForPopup(kQuestion);
  app.Back();
  app.WaitUntilGone(kQuestion);
  EXPECT_FALSE(IsOn("privateAccount")) << "left unanswered, the switch goes back";
  // The scripted refusal is still waiting at the first "valid", so that attempt leaves the switch
  // off; the second one gets through.
  const std::pair<const char*, bool> kAttempts[] = {
      {"cancel", false}, {"valid", false}, {"valid", true}};
  for (const auto& [answer, is_private] : kAttempts) {
    app.Click("privateAccount");
    AnswerPopup(app, kQuestion, answer);
    app.Settle();
    // Only the refused attempt brings this popup up, and it has to go before the next click on the
    // switch.
    if (app.PopupKey() == "retry_Error_NET_UK0000") app.Click("retry_Error_NET_UK0000/valid");
    EXPECT_EQ(IsOn("privateAccount"), is_private);
    EXPECT_EQ(LocalPlayerOrEmpty()->IsPrivateAccount(), is_private);
  }
  app.Screenshot("settings_account");
  // Turning the switch off asks no question, so no popup is answered here.
  app.Click("privateAccount");
  app.Settle();
  EXPECT_FALSE(LocalPlayerOrEmpty()->IsPrivateAccount());
  // Going back and cancelling send nothing. The three requests are the refused one, the accepted
  // one and the one that turns the switch off.
  EXPECT_EQ(app.http().Count(kPath), 3);
}

TEST_F(Settings, ARefusedAccountChangeIsToldAndChangesNothing) {
  struct Attempt {
    const char* path;
    const char* button;
    // Null where the button acts at once, without asking first.
    const char* question;
  };
  const Attempt kAttempts[] = {
      {"/player/logout/withinfo", "signOut", nullptr},
      {"/player/update/private/account", "privateAccount", "PopupConfirmePrivateAccountKey"},
      {"/player/account/recovery", "recovery", "PopupRecoveryAccount"},
  };
  // Both ids are read before the attempts, so a refused sign-out that still swapped or cleared the
  // player would be noticed.
  const qint64 player = AppContext::Instance().LocalPlayerId();
  const qint64 guest = UserData::Instance().GuestPlayerId();
  // All attempts share one app, so each must leave the settings open and usable for the next.
  for (const auto& [path, button, question] : kAttempts) {
    app.http().Script(path, RefusalWith("UK0000"));
    app.Click(button);
    if (question) AnswerPopup(app, question, "valid");
    // The refusal has its own popup, which comes after the question has been confirmed.
    AnswerPopup(app, "retry_Error_NET_UK0000", "valid");
    app.Settle();
    EXPECT_EQ(app.PopupKey(), "") << path;
    EXPECT_EQ(app.Level(), "Home") << path;
    EXPECT_TRUE(AuthService::Registered().IsUserLogged()) << path;
    EXPECT_EQ(AppContext::Instance().LocalPlayerId(), player) << path;
    EXPECT_EQ(UserData::Instance().GuestPlayerId(), guest) << path;
    EXPECT_FALSE(IsOn("privateAccount")) << path;
    EXPECT_FALSE(LocalPlayerOrEmpty()->IsPrivateAccount()) << path;
  }
}

TEST_F(Settings, TheSupportMailCarriesTheLastReport) {
  app.AllowExceptions();
  app.Click("buildInfo");
  // The press is held for two seconds before the release, unlike the click before it.
  app.Press("buildInfo");
  app.Advance(2);
  app.Release();
  app.Click("support");

  EXPECT_EQ(LastOpened().path(), "support@tavlin.example");
  // Full decoding turns the encoded line breaks back, so the expected text can be written with
  // "\n".
  const QString body = QUrlQuery(LastOpened()).queryItemValue("body", QUrl::FullyDecoded);
  EXPECT_TRUE(
      body.contains("friend_code:" + LocalPlayerOrEmpty()->PublicId + "\nconnection type:Guest\n"))
      << body;
  EXPECT_TRUE(body.endsWith("Auto Report\n")) << body;
}

// The server is told of the handheld that it knows; the support is told of the real system.
TEST_F(Settings, TheSupportMailNamesTheRealSystem) {
  // Looks at what signing in and opening the settings have already sent.
  const auto sent = app.http().Requests();
  EXPECT_TRUE(std::ranges::any_of(
      sent, [](const SentRequest& request) { return request.Param("osName") == "android"; }));
  app.Click("support");
  const QString body = QUrlQuery(LastOpened()).queryItemValue("body", QUrl::FullyDecoded);
  // The line breaks at both ends make sure that whole lines match, in this order.
  EXPECT_TRUE(body.contains("\nOS: Linux debian\nOS Version: 12\nDevice: Acme Slate 3\n")) << body;
}

// A name or a version of more than one word reaches the support whole.
TEST_F(Settings, TheSupportMailGivesTheSystemsNameAndVersionWhole) {
  // Set before the click, as the mail is put together then. The spaces, the slash and the brackets
  // would show a value cut short or badly encoded.
  app.platform().device().system_name = "Debian GNU/Linux";
  app.platform().device().system_version = "12 (bookworm)";
  app.Click("support");
  const QString body = QUrlQuery(LastOpened()).queryItemValue("body", QUrl::FullyDecoded);
  EXPECT_TRUE(body.contains("\nOS: Debian GNU/Linux\nOS Version: 12 (bookworm)\n")) << body;
}

}  // namespace

}  // namespace tavlin::test

namespace tavlin::test {
namespace {

/// The parts of the English texts that are long enough to be told apart from a name.
QStringList EnglishFragments() {
  // Cuts each text at placeholders, line breaks and tags. "Hello {0}, <b>welcome</b>" yields
  // "Hello" and "welcome"; the comma between them has no letters and is dropped.
  QStringList fragments;
  const auto english = LanguageFile::Load("locale/en_US")->bytes;
  for (const QString& text : ByteReader(english).ReadDictionary()) {
    for (const QString& part : text.split(QRegularExpression(R"(\{\d+\}|\n|<[^>]+>)"))) {
      // Shorter pieces, such as "OK", could turn up by chance inside a player's name.
      if (part.count(QRegularExpression("[A-Za-z]")) >= 4) fragments << part.trimmed();
    }
  }
  return fragments;
}

class LanguageSwitch : public testing::TestWithParam<const char*> {};

// The new language's table is the English one with a mark on every text, so that a text left over
// from before is one without the mark.
TEST_P(LanguageSwitch, RewritesEveryTextOfTheHomeTabsAtOnce) {
  App app({.scenario = "high-level,full-list"});
  app.SignInAsGuest();
  app.Settle();
  // Makes sure that an English text is on screen to begin with; otherwise finding none later would
  // prove nothing.
  ASSERT_TRUE(app.Text("suggestions").contains(" to win ")) << app.Text("suggestions");
  OpenSettings(app);
  auto& languages = Localization::instance().languages;
  std::ranges::find(languages, GetParam(), &LanguageFile::name)->bytes =
      LanguageFile::Load("locale/en_US")->bytes.replace(" = ", " = #");
  app.Click("language");
  app.Advance(0.5);
  app.Click(GetParam());
  app.Advance(0.5);

  // Loaded afresh from the English file, so the fragments carry no mark.
  const QStringList english = EnglishFragments();
  const QString coins = LocaleUtils::Shown(SvcPlayerInventory::Instance().CoinsCount());
  // The amount must be large enough to be grouped, as 1200 is in "1,200". With a small one, the
  // check below could not tell a regrouped number from a plain one.
  ASSERT_NE(coins, ToText(SvcPlayerInventory::Instance().CoinsCount()));
  for (const char* tab : {"moreTab", "gamesTab", "profileTab"}) {
    app.Click(tab);
    app.Settle();
    // The prompts that the tabs bring up are new, and beside the point.
    for (int closed = 0; closed < 3 && !app.PopupKey().isEmpty(); ++closed) {
      app.Back();
      app.Advance(1);
    }
    for (const Label* label : GetComponentsInChildren<Label>(app.Find("Home"))) {
      const QString text = label->text();
      // Texts without the mark are not wrong in themselves, as names and numbers have none. They
      // fail just when they contain a piece of English.
      if (text.contains('#')) continue;
      for (const QString& fragment : english) {
        EXPECT_FALSE(text.contains(fragment)) << tab << ": " << text << " (" << fragment << ")";
      }
    }
    EXPECT_EQ(app.Text("coins"), coins) << tab;
  }
}

// The list asks the server again for the names it gives, but what the client names itself does not
// wait for the answer.
TEST_P(LanguageSwitch, RenamesTheGamesOnThisDeviceBeforeTheListComesAgain) {
  App app({.scenario = "returning"});
  ArriveHome(app);
  StartGame(app, GameType::PASS_AND_PLAY);
  app.Back();
  app.WaitForLevel("Home");
  app.Settle();
  // The old name has to be there first, or its absence at the end would say nothing.
  ASSERT_TRUE(app.Text("Home").contains("\nGame 1\n")) << app.Text("Home");
  OpenSettings(app);
  app.Click("language");
  app.Advance(0.5);
  // Held before the language is chosen and not released, so the new name cannot have come from the
  // server's answer.
  app.http().Hold("/game/list");
  app.Click(GetParam());
  app.Advance(0.5);
  app.Click("gamesTab");
  app.Advance(1);
  const QString list = app.Text("Home");
  EXPECT_FALSE(list.contains("\nGame 1\n")) << list;
  // The expected text is looked up after the switch, and so in the new language.
  EXPECT_TRUE(list.contains(LocaleUtils::Get("Txt.Home.Party.ListEntry.WaitingLocal", 1))) << list;
}

INSTANTIATE_TEST_SUITE_P(To, LanguageSwitch, testing::Values("de_DE", "fr_FR"));

}  // namespace
}  // namespace tavlin::test
