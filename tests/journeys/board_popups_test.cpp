/*
 * Opens the board's popups straight through the popup service, without playing a game, and checks
 * their texts, their buttons and what a choice sets off. The fixture's actions write a word into
 * one shared list, so a single comparison at the end of a test proves which actions ran and in
 * what order. Popups are handled one after the other: a choice must close the current popup before
 * the next is shown. The two tests outside the fixture start their own app, since they need
 * another language or window size.
 */
#include <gmock/gmock.h>

#include <QClipboard>
#include <QGuiApplication>

#include "engine/scene/templates.h"
#include "engine/ui/label.h"
#include "foundation/colors/player_color.h"
#include "foundation/localization/localization.h"
#include "game_board/popups/ctrler_dico_point.h"
#include "game_board/tutorial/popup_hint_tuto_controller.h"
#include "server_client/player_data/svc_player_inventory.h"
#include "shell/popups/canvas_popup_controller.h"
#include "shell/popups/open_address.h"
#include "shell/popups/svc_popup.h"
#include "support/app.h"

namespace tavlin::test {
namespace {

using testing::HasSubstr;

class BoardPopups : public testing::Test {
 protected:
  BoardPopups() { app.WaitForLevel("Login"); }

  static SvcPopup& popups() { return SvcPopup::Instance(); }
  // The returned action captures the fixture, so it may run at any time during the test. An action
  // that never runs leaves no trace in the list, which is how a dismissed popup is told from an
  // accepted one.
  Action Note(const QString& what) {
    return [this, what] { chosen << what; };
  }
  // The pause lets the popup come to rest before the picture is taken and the texts are measured.
  void Look(const QString& name) {
    app.Advance(0.4);
    app.Screenshot("board_popup_" + name);
    EXPECT_EQ(app.CutOffTexts(), QStringList()) << name.toStdString();
  }
  // The button's path starts with the key of the popup on top, so the same call serves different
  // popups. It also proves that the popup closes, as an empty key means that none is left.
  void Choose(const QString& button) {
    app.Click(app.PopupKey() + "/" + button);
    app.Advance(0.4);
    EXPECT_EQ(app.PopupKey(), "");
  }

  App app{{.scenario = "returning"}};
  QStringList chosen;
};

TEST_F(BoardPopups, ARefusedWordOffersAJokerOrAVideoAndCannotBeDismissed) {
  const auto show = [&](Action use, const QString& word, bool video) {
    popups().ShowWrongWordUseJokers(Note("pass"), Note("buy"), use, EPlayerColor::BLUE, word,
                                    video);
  };
  show(Note("joker"), "ÉTO", false);
  Look("wrong_word");
  // The refused word is written downwards, one letter to a line, so a three-letter word has two
  // line breaks.
  EXPECT_EQ(app.Text("refusedWord"), "É\nT\nO");
  EXPECT_EQ(app.Text("jokersLeft"), "You have no\u00a0\u2011 left");
  EXPECT_FALSE(app.Shows("watchVideo"));
  // Back must do nothing here. Had it closed the popup, the key would be empty and the click on
  // the joker button would find nothing to press.
  app.Back();
  Choose("useJoker");

  show(Note("video"), "QUIZZWORT", true);
  Look("wrong_word_video");
  EXPECT_FALSE(app.Shows("useJoker"));
  Choose("watchVideo");

  // Without a joker action, a word or a video, the popup is left with its two other ways out, and
  // these are tried in turn.
  for (const char* button : {"pass", "buyJokers"}) {
    show({}, "", false);
    EXPECT_FALSE(app.Shows("useJoker") || app.Shows("watchVideo") || app.Shows("refusedWord"));
    Choose(button);
  }
  EXPECT_EQ(chosen, (QStringList{"joker", "video", "pass", "buy"}));
}

// By each language's rule for one and more, and in words when none is left.
TEST_F(BoardPopups, TheJokersLeftAreToldInTheLanguagesOwnSingularAndPlural) {
  app.SignInAsGuest();
  // The expected texts pin the no-break space as well, which keeps the sign on the same line as
  // the number or word before it.
  const std::tuple<const char*, int, const char*> kCases[] = {
      {"en_US", 0, "You have no\u00a0\u2011 left"},
      {"en_US", 1, "You have 1\u00a0\u2011"},
      {"en_US", 2, "You have 2\u00a0\u2011 to spare"},
      {"fr_FR", 0, "Il ne te reste aucun\u00a0\u2011"},
      {"fr_FR", 1, "Tu as 1\u00a0\u2011"},
      {"fr_FR", 2, "Il te reste 2\u00a0\u2011"},
      {"de_DE", 0, "Du hast keine\u00a0\u2011 mehr"},
      {"it_IT", 0, "Non hai pi\u00f9\u00a0\u2011"}};
  for (const auto& [locale, count, text] : kCases) {
    // Language and count are set before the popup is shown, and the popup is closed at the end of
    // the pass, so the next case gets a new one.
    Localization::instance().SetCurrentLanguage(locale);
    SvcPlayerInventory::Instance().SetJokerCount(count);
    popups().ShowWrongWordUseJokers({}, {}, {}, EPlayerColor::GREEN, "NO", false);
    app.Advance(0.4);
    EXPECT_EQ(app.Text("jokersLeft"), text) << locale;
    Choose("pass");
  }
}

// The free joker is offered alone; a paid one comes with the ways out of the other popup.
TEST_F(BoardPopups, TheFirstRefusalsTakeTurnsAtTwoExplanations) {
  for (const auto& [about_valid, button] :
       {std::pair{true, "useJoker"}, {false, "pass"}, {true, "useJoker"}, {false, "buyJokers"}}) {
    // The same flag stands for two things in this table: the free joker goes with the explanation
    // of valid words, the paid one with that of invalid words.
    const bool free = about_valid;
    popups().ShowFirstWrongWordUseJokers(Note("retry"), Note("pass"), Note("buy"),
                                         EPlayerColor::PINK, free, "TINKO");
    Look(about_valid ? "valid_words" : "invalid_words");
    EXPECT_EQ(app.Shows("validWords"), about_valid);
    // EXPECT_NE on two truth values demands that exactly one of them holds, so the two
    // explanations can be neither both shown nor both missing.
    EXPECT_NE(app.Shows("invalidWords"), about_valid);
    EXPECT_EQ(app.Text("useJoker").contains("free"), free);
    EXPECT_NE(app.Shows("pass") || app.Shows("buyJokers"), free);
    // As with the other refusal, the back key must leave the popup open for the choice that
    // follows.
    app.Back();
    app.Advance(0.4);
    Choose(button);
  }
  EXPECT_EQ(chosen, (QStringList{"retry", "pass", "retry", "buy"}));
}

TEST_F(BoardPopups, HelpIsAnnouncedOncePerInstall) {
  EXPECT_TRUE(popups().ShowUnlockHint());
  Look("unlock_hint");
  Choose("valid");
  EXPECT_TRUE(popups().ShowUnlockAutoplay());
  Look("unlock_autoplay");

  app.Relaunch();
  app.WaitUntilStarted();
  // The return value tells whether the popup was shown. That both stay away after a relaunch means
  // that the note of having shown them outlives the running app.
  EXPECT_FALSE(popups().ShowUnlockHint() || popups().ShowUnlockAutoplay());
}

TEST_F(BoardPopups, HelpIsUsedOnlyWhenAcceptedAndItsPriceIsToldOnce) {
  popups().ShowTutoHint(Note("free hint"));
  Look("free_hint");
  // Unlike a refused word, this offer may be dismissed with the back key. Its action must not run
  // then, so "free hint" is missing from the final list.
  app.Back();
  app.Advance(0.4);
  popups().ShowTutoAutoplay(Note("free autoplay"));
  Look("free_autoplay");
  Choose("valid");

  EXPECT_TRUE(popups().ShowHintNotFree(Note("hint")));
  Look("paid_hint");
  Choose("valid");
  EXPECT_TRUE(popups().ShowAutoplayNotFree(Note("autoplay")));
  Look("paid_autoplay");
  EXPECT_THAT(app.Text().toStdString(), HasSubstr("2\u00a0\u2011"));
  Choose("cancel");

  // The autoplay price was declined above and is still not told again: what counts is that the
  // popup was shown, not how it was answered.
  EXPECT_FALSE(popups().ShowHintNotFree({}) || popups().ShowAutoplayNotFree({}));
  EXPECT_EQ(chosen, (QStringList{"free autoplay", "hint"}));
}

TEST_F(BoardPopups, APlayerWithoutJokersIsLedToTheShop) {
  app.SignInAsGuest();
  popups().ShowAutoplayNoMoreJokers();
  Look("no_jokers");
  Choose("close");
  // The second popup is answered with the other button, since only accepting may lead to the shop.
  popups().ShowHintNoMoreJokers();
  Choose("valid");
  app.WaitForLevel("Shop");
}

TEST_F(BoardPopups, TheDictionaryPopupOpensTheRulesOrAnEmail) {
  for (const auto& [choice, scheme] : {std::pair{0, "https"}, {1, "mailto"}}) {
    popups().ShowSupportDictionary();
    Look("dictionary");
    // The buttons are picked by their order in the popup, the rules first and the e-mail second,
    // so swapping them in the prefab breaks this test.
    app.Click(GetComponentsInChildren<Button>(popups().GetTopPopup()->object()).at(choice));
    app.Advance(0.4);
    EXPECT_EQ(app.PopupKey(), "");
    // One address is opened in a pass, so the index of the choice is also its index in the record.
    // value() gives an empty URL when nothing was opened, and the scheme then fails the comparison
    // instead of crashing.
    EXPECT_EQ(app.platform().urls().opened.value(choice).scheme(), scheme);
  }
}

// Where nothing opens the rules or an e-mail, the player is told what to copy instead.
TEST(DictionaryPopup, AnAddressThatNothingOpensIsToldAndCanBeCopied) {
  for (const QString locale : {"en_US", "de_DE"}) {
    // A new app for each language also starts with an empty record of opened addresses, which the
    // index below relies on.
    App app{{.scenario = "returning", .locale = locale}};
    app.WaitForLevel("Login");
    app.platform().urls().refuses = true;
    for (const int choice : {0, 1}) {
      SvcPopup::Instance().ShowSupportDictionary();
      app.Advance(0.4);
      app.Click(
          GetComponentsInChildren<Button>(SvcPopup::Instance().GetTopPopup()->object()).at(choice));
      app.WaitForPopup(kAddressNotOpenedPopup);
      app.Advance(0.4);
      app.Screenshot(Format("address_not_opened_{0}_{1}", choice, locale));
      EXPECT_EQ(app.CutOffTexts(), QStringList());
      const QUrl tried = app.platform().urls().opened.value(choice);
      // For an e-mail the player needs the bare address, and path() leaves out the mailto scheme.
      // A web address is kept whole.
      const QString address = choice == 0 ? tried.toString() : tried.path();
      // Any text contains an empty string, so without this check the search below would pass for a
      // missing address.
      ASSERT_FALSE(address.isEmpty());
      // The marks where the address may break are not seen.
      const QString shown =
          app.Text(kAddressNotOpenedPopup).remove(QChar(0x2060)).remove(QChar(0x200B));
      EXPECT_THAT(shown.toStdString(), HasSubstr(address.toStdString()));

      app.Click(QString(kAddressNotOpenedPopup) + "/valid");
      // The clipboard must hold the address without the invisible marks, or pasting it elsewhere
      // would fail. Copying leaves the popup open, so it is closed with the other button
      // afterwards.
      EXPECT_EQ(QGuiApplication::clipboard()->text(), address);
      app.Click(QString(kAddressNotOpenedPopup) + "/cancel");
      app.Advance(0.4);
      EXPECT_EQ(app.PopupKey(), "");
    }
  }
}

// A long address is broken after its own separators, never inside one of its words, not even
// at a hyphen; what is copied is the address as it is.
TEST(DictionaryPopup, BreaksAnAddressOnlyAfterItsSeparators) {
  for (const QString locale : {"en_US", "it_IT"}) {
    // The narrow window forces the long address over several lines; with fewer breaks there would
    // be little to check.
    App app{{.scenario = "returning", .window_size = {360, 640}, .locale = locale}};
    app.WaitForLevel("Login");
    app.platform().urls().refuses = true;
    const QString address =
        "https://help.example/hc/it/3-tavlin-mobile/section/25-dictionary/"
        "articles/360-rules-of-the-dictionary?from=app&lang=it";
    TellAddressNotOpened(address, /*isMail=*/false);
    app.WaitForPopup(kAddressNotOpenedPopup);
    app.Advance(0.4);
    app.Screenshot("address_broken_" + locale);
    const auto labels = GetComponentsInChildren<Label>(app.Find(kAddressNotOpenedPopup));
    const auto shows = [](const Label* label) { return label->text().contains("tavlin"); };
    // The message is recognised by a word of the address, as the popup holds other labels too.
    const auto message = std::ranges::find_if(labels, shows);
    ASSERT_NE(message, labels.end());
    QStringList lines = LinesOf(**message);
    ASSERT_GT(lines.size(), 3) << locale;
    // The marks are invisible but count as characters, so they must go before the last and first
    // character of a line are compared.
    for (QString& line : lines) line.remove(QChar(0x2060)).remove(QChar(0x200B));
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
      const QChar before = lines[i].back(), after = lines[i + 1].front();
      // A break such as "dictionary?" / "from=app" passes, because a question mark ends the line.
      // "rules-" / "of" and "dictio" / "nary" fail: a letter follows a hyphen in one and a letter
      // in the other.
      EXPECT_FALSE((before.isLetterOrNumber() || before == '-') && after.isLetterOrNumber())
          << locale << ": " << lines[i].toStdString() << " / " << lines[i + 1].toStdString();
    }
    app.Click(QString(kAddressNotOpenedPopup) + "/valid");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), address);
  }
}

TEST_F(BoardPopups, TheHintBubbleNamesThePriceUnlessItIsFree) {
  auto* bubble = Instantiate<PopupHintTutoController>("prefabs/Popups/Tuto/PopupHintTuto");
  bubble->SetPlayerInfo(EPlayerColor::BLUE, false);
  EXPECT_EQ(app.Text("hint"), "Hint (1\u00a0\u2011)");
  // The same bubble is told again, so the second call must replace the price that the first one
  // wrote.
  bubble->SetPlayerInfo(EPlayerColor::BLUE, true);
  EXPECT_EQ(app.Text("hint"), "Free hint");
}

TEST_F(BoardPopups, APointOfADefinitionIsPlainText) {
  SceneObject* list = app.Load(R"(Column { objectName: "definitions"; width: 800 })");
  Instantiate<CtrlerDicoPoint>("prefabs/Popups/DicoPoint", list)->Init("<i>noun</i>: a tile");
  // The tags must come out as they were written: a definition is data, and reading it as markup
  // would swallow part of it.
  EXPECT_EQ(app.Text("definitions"), "•\n<i>noun</i>: a tile");
}

}  // namespace
}  // namespace tavlin::test
