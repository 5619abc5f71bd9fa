/*
 * Reads the names that the server sends, or that stand for nobody's account, as players of several
 * languages see them: bets, the cup's city, the computer, guests and languages. Most tests start
 * an App with a locale, or switch it while the app runs, and then search the texts of popups,
 * screens and lists. One test asks the game server directly, without an App, and compares its
 * names with the client's own language files. Guests get the closest look, because their given
 * names have to follow the language wherever they appear.
 */
#include <gmock/gmock.h>

#include "accounts/profile/svc_profile.h"
#include "foundation/app_globals.h"
#include "foundation/localization/byte_reader.h"
#include "foundation/localization/language_file.h"
#include "foundation/model/app_context.h"
#include "game_board/game_data/current_game.h"
#include "home/bets/choice/bet_entry_controller.h"
#include "local_server/game_server.h"
#include "protocol/dto/accounts.h"
#include "protocol/dto/game_configs.h"
#include "protocol/guest_name.h"
#include "protocol/pruvel_helper.h"
#include "shell/app_root/tavlin_app_root.h"
#include "shell/popups/svc_popup.h"
#include "support/bet_steps.h"
#include "support/edited_replies.h"
#include "support/game_steps.h"
#include "support/home_steps.h"
#include "support/league_steps.h"
#include "support/remote_player.h"

// What the server names, as players of other languages read it.

namespace tavlin::test {
namespace {

using testing::Contains;
using testing::Not;

// What the list of bets must show in one locale. The bets are the standard ones in the order of
// their rows, without the special bet that stands above them.
struct Language {
  QString locale;
  /// Between a bet's name and its amounts.
  QString separator;
  QStringList bets;
};

const Language kEnglish{"en_US", ":", {"Pebble", "Copper", "Silver", "Gold", "Pearl", "Diamond"}};
const Language kGerman{"de_DE", ":", {"Kiesel", "Kupfer", "Silber", "Gold", "Perle", "Diamant"}};
// French sets a no-break space before the colon, so the row for gold reads "Or", that space and
// ":".
const Language kFrench{
    "fr_FR", "\u00a0:", {"Caillou", "Cuivre", "Argent", "Or", "Perle", "Diamant"}};

/// The first line of each entry of the bet list, from the top.
QStringList BetRows(App& app) {
  // The rows are sorted by their height in the scene, so the result does not depend on the order
  // in which the components are found. An entry that reads "Kupfer:" with its amounts on the next
  // line yields just "Kupfer:".
  std::vector<std::pair<double, QString>> rows;
  for (const auto* entry : GetComponentsInChildren<BetEntryController>(app.Find("BetChoiceV2"))) {
    rows.emplace_back(entry->object()->mapToScene({}).y(),
                      app.Text(entry->object()->objectName()).section('\n', 0, 0));
  }
  std::ranges::sort(rows);
  QStringList texts;
  for (const auto& row : rows) texts << row.second;
  return texts;
}

TEST(Languages, ABetIsNamedOnceInThePlayersLanguage) {
  const struct {
    Language language;
    QString scenario, popup, name;
  } kCases[] = {
      {kGerman, "mode-seven", "Special_Bet_Mode_Seven_Popup", "Modus Sieben"},
      {kGerman, "flash-bet", "Flash_Bet_Popup", "Blitzwette"},
      {kFrench, "crazy-time", "Special_Bet_Crazy_Time_Popup", "Moment de folie"},
      {kFrench, "flash-bet", "Flash_Bet_Popup", "Pari éclair"},
      {kEnglish, "flash-bet", "Flash_Bet_Popup", "Flash"},
  };
  for (const auto& [language, scenario, popup, name] : kCases) {
    SCOPED_TRACE((language.locale + " " + scenario).toStdString());
    App app({.scenario = scenario, .window_size = {360, 640}, .locale = language.locale});
    ArriveHome(app);
    app.WaitForPopup(popup);
    EXPECT_TRUE(app.Text(popup).contains(name)) << app.Text(popup).toStdString();
    AnswerPopup(app, popup, "languages_popup_" + language.locale + "_" + scenario);
    EXPECT_EQ(app.Text("newGame/betName"), name);

    OpenNewGame(app, "versusRandom", "BetChoiceV2");
    Inspect(app, "languages_bets_" + language.locale + "_" + scenario);
    // The whole list is compared, so a special bet that is named twice or lost fails. For the
    // German flash bet it is "Blitzwette:" followed by the six standard names, from "Kiesel:" to
    // "Diamant:".
    QStringList expected{name + language.separator};
    for (const QString& bet : language.bets) expected << bet + language.separator;
    EXPECT_EQ(BetRows(app), expected);

    // The offer keeps its ids in every language.
    app.Click("betCopper");
    app.WaitForLevel("Gameboard");
  }
}

// The client names these itself, on the home screen's button and in the announcements.
TEST(Languages, TheServerNamesASpecialBetAsTheClientDoesInEveryLanguage) {
  const std::pair<const char*, const char*> kSpecials[]{
      {"crazy-time", "Txt.Bet.Type.Name.Crazy.Time"},
      {"happy-hour", "Txt.Bet.Type.Name.Happy.Hour"},
      {"mode-seven", "Txt.Bet.Type.Name.Mode.Seven"},
      {"flash-bet", "Txt.FlashBet.Popup.Title"}};
  for (const auto& [scenario, key] : kSpecials) {
    server::GameServer server({.scenario = scenario});
    // Connecting creates the guest whose id the requests for the offer have to carry. That guest
    // serves for all locales, and only the Accept-Language header changes.
    const auto guest = PruvelHelper::deserialize<dto::FacebookConnectResponseDto>(
        server.Handle({.path = "/rest/facebook/connect/fbid", .query = "udid=device"}).body);
    for (const QString& locale : AppGlobals::SUPPORTED_LOCALES) {
      SCOPED_TRACE((scenario + (" " + locale)).toStdString());
      const server::Request ask{.path = "/rest/game/conf",
                                .query = "playerId=" + QByteArray::number(guest->id),
                                .headers = {{"Accept-Language", locale.toLatin1()}}};
      const auto offer = PruvelHelper::deserialize<dto::GameConfigsDto>(server.Handle(ask).body);
      const auto special = std::ranges::find_if(offer->betConfs, [](const auto& bet) {
        return bet->type != dto::BetTypeDto::STANDARD_BET;
      });
      // Stops the test if the scenario offers no special bet, since the iterator is dereferenced
      // below.
      ASSERT_NE(special, offer->betConfs.end());
      const auto texts =
          ByteReader(LanguageFile::Load("locale/" + LanguageFile::NameFor(locale))->bytes)
              .ReadDictionary();
      // The name in the server's reply has to equal the client's own entry for the key, so the two
      // cannot drift apart in any supported locale.
      EXPECT_EQ((*special)->name, texts[key]);
    }
  }
}

TEST(Languages, ASwitchOfLanguageRenamesTheBetOnTheBanner) {
  App app({.scenario = "flash-bet"});
  ArriveHome(app);
  AnswerPopup(app, "Flash_Bet_Popup");
  EXPECT_EQ(app.Text("newGame/betName"), "Flash");

  // The locale changes while the home screen is open. The button must take up the new name without
  // a relaunch, and so must the list of bets opened afterwards.
  AppContext::Instance().UserSettings().SetLocale("de_DE");
  app.Advance(1);
  app.Settle();
  EXPECT_EQ(app.Text("newGame/betName"), "Blitzwette");
  OpenNewGame(app, "versusRandom", "BetChoiceV2");
  EXPECT_EQ(BetRows(app).first(), "Blitzwette:");
}

TEST(Languages, TheCupsCityIsNamedInThePlayersLanguage) {
  for (const auto& [locale, city] : {std::pair("de_DE", "Lissabon"), {"fr_FR", "Lisbonne"}}) {
    SCOPED_TRACE(locale);
    {
      // The inner block ends the life of this App before the one for the second scenario is built,
      // so the two never exist side by side.
      App app({.scenario = "cup", .window_size = {360, 640}, .locale = locale});
      ArriveAtPopup(app, SvcPopup::POPUP_TAVLIN_CUP_PRESENTATION_KEY);
      Look(app, QString("languages_cup_welcome_") + locale);
      EXPECT_TRUE(app.Text(app.PopupKey()).contains(city));
      // The line break belongs to the check: "Lisbonne" itself contains "Lisbon", so the bare word
      // would fail for French.
      EXPECT_FALSE(app.Text(app.PopupKey()).contains("Lisbon\n"));
      app.Click("valid");
      DismissPopups(app);
      app.Click("cupBanner");
      app.WaitForLevel("Leagues_Main");
      Look(app, QString("languages_cup_pool_") + locale);
      EXPECT_EQ(app.Text("tournamentName"), city);
    }
    App app({.scenario = "cup-won", .window_size = {360, 640}, .locale = locale});
    ArriveAtPopup(app, SvcPopup::POPUP_TAVLIN_CUP_END_KEY);
    Look(app, QString("languages_cup_end_") + locale);
    EXPECT_TRUE(app.Text(app.PopupKey()).contains(city));
    app.Click("valid");
    DismissPopups(app);
    SvcProfile::Instance().ShowMyProfile();
    app.WaitFor("PopupProfileMe");
    app.Settle();
    // The profile writes the city in capitals on a line of its own, such as "LISSABON".
    EXPECT_THAT(app.Text("PopupProfileMe").split('\n'), Contains(QString(city).toUpper()));
  }
}

TEST(Languages, WhatIsNobodysAccountIsNamedInThePlayersLanguage) {
  App app({.scenario = "match-point", .locale = "fr_FR"});
  ArriveHome(app);
  EXPECT_TRUE(AppContext::Instance().LocalPlayer()->Name().startsWith("Invité "));

  OpenGame(app);
  PlayToEnd(app);
  app.WaitForLevel("EndOfGame", 60);
  // Compared as a whole line, so the word inside a longer sentence would not be enough.
  EXPECT_THAT(app.Text("EndOfGame").split('\n'), Contains("Ordinateur"));
  EXPECT_FALSE(app.Text("EndOfGame").contains("Computer"));
  TavlinAppRoot::Root()->GoBackTo("Home");
  app.WaitForLevel("Home");

  OpenNewGame(app, "passAndPlay", "Gameboard");
  const dto::GameInfo& info = *CurrentGame()->info;
  EXPECT_EQ(info.player1->name, "Joueur 1");
  EXPECT_EQ(info.player2->name, "Joueur 2");
}

// Nobody chose a guest's given name: after a switch of language it reads in the new one wherever
// the player meets it, the cup's table from the server included.
TEST(Languages, AGuestsGivenNameFollowsTheLanguage) {
  App app({.scenario = "cup"});
  ArriveHomeUndisturbed(app);
  const QString given = AppContext::Instance().LocalPlayer()->Name();
  ASSERT_TRUE(given.startsWith("Guest ")) << given.toStdString();
  // A no-break space keeps the word and the number on one line.
  const QString spanish = "Invitado\u00a0" + given.sliced(6);

  AppContext::Instance().UserSettings().SetLocale("es_ES");
  app.Advance(1);
  app.Settle();
  // Looks for the Spanish name as a whole line and makes sure that no line still holds the given
  // one, so a screen that shows both fails.
  const auto expect_spanish = [&](const QString& where) {
    const QStringList lines = app.Text(where).split('\n');
    EXPECT_THAT(lines, Contains(spanish)) << where.toStdString();
    EXPECT_THAT(lines, Not(Contains(given))) << where.toStdString();
  };
  app.Click("cupBanner");
  app.WaitForLevel("Leagues_Main");
  app.Settle();
  expect_spanish("Leagues_Main");
  app.Back();
  app.WaitForLevel("Home");
  app.Settle();
  app.Click("moreTab");
  app.Settle();
  expect_spanish("settings");
  app.Click("profileTab");
  app.Settle();
  expect_spanish("ownProfile");
}

// Nobody chose a guest's given name either when the opponent is the guest: each text that names
// the opponent reads it in the player's language, also when the language changes after the game
// came from the server.
TEST(Languages, AnOpponentsGuestNameReadsInThePlayersLanguageInEveryText) {
  App app({.scenario = "returning", .locale = "it_IT"});
  ArriveHome(app);
  // The opponent's name was given in Spanish while the player reads Italian, so a name that is
  // passed on untranslated can be told from a translated one.
  RemotePlayer guest(app, "Invitado 4321");
  const auto switch_to = [&](const QString& locale) {
    AppContext::Instance().UserSettings().SetLocale(locale);
    app.Advance(1);
    app.Settle();
  };
  const auto expect_named = [&](const QString& where, const QString& name) {
    const QString text = app.Text(where);
    EXPECT_TRUE(text.contains(name)) << where.toStdString() << ": " << text.toStdString();
    EXPECT_FALSE(text.contains("Invitado")) << where.toStdString() << ": " << text.toStdString();
  };

  // The games list names the guest as the name was given, as a server may well do.
  EditReplies<dto::ListGameResponseDto>(app, "/game/list", [](dto::ListGameResponseDto& list) {
    for (auto* games : {&list.yourMoves, &list.theirMoves}) {
      for (auto& game : *games) {
        // Only names that GuestNumber recognises are changed back to the Spanish form. The app
        // then has to translate them itself, even if the server has already done so.
        if (const auto number = GuestNumber(game->opponentName))
          game->opponentName = "Invitado " + *number;
      }
    }
  });
  const qint64 declined = guest.Invite("es_ES");
  const qint64 accepted = guest.Invite("es_ES");
  PullGamesList(app);
  app.Settle();
  SwipeGameRow(app, declined);
  app.Click("resign");
  app.Advance(0.5);
  expect_named(app.PopupKey(), "Rifiutare la sfida di Ospite\u00a04321?");
  app.Click(app.PopupKey() + "/valid");
  app.WaitUntilGone(Format("game{0}", declined));

  OpenGameFromList(app, accepted);
  app.Advance(0.5);
  expect_named(app.PopupKey(), "Ospite\u00a04321 ti sfida in un'altra lingua");
  app.Click(app.PopupKey() + "/valid");
  // The price may or may not follow the question about the language, so it is confirmed only if it
  // shows up within two seconds.
  if (app.AdvanceUntil([&] { return app.PopupKey() == "HasToPayToPlay"; }, 2)) {
    app.Click("HasToPayToPlay/valid");
  }
  app.WaitForLevel("Gameboard");
  WaitForTurn(app);
  PlayBestMove(app);
  app.Settle();
  expect_named("Gameboard", "Tocca a Ospite\u00a04321");
  // Switched while the board is open: the turn text has to be written anew from a game that was
  // loaded under Italian.
  switch_to("de_DE");
  expect_named("Gameboard", "Gast\u00a04321 ist am Zug");

  app.Click("gameMenu");
  app.Click("resign");
  app.Click("valid");
  app.WaitForLevel("Home");
  // The resignation has ended the game, so it can be replayed. The replay is opened directly by
  // the id of the game, here as the "rp" parameter.
  TavlinAppRoot::Root()->SwitchToLevel("ReplayGameboard", QString("rp=%1").arg(accepted));
  app.WaitForLevel("ReplayGameboard");
  app.WaitFor("ReplayBoard0");
  switch_to("it_IT");
  QString note;
  ASSERT_TRUE(app.AdvanceUntil(
      [&] { return (note = app.Text("ReplayGameboard")).contains("passa il turno"); }, 30));
  EXPECT_TRUE(note.contains("Ospite\u00a04321 passa il turno.")) << note.toStdString();
}

TEST(Languages, ALanguageNameInASentenceIsWrittenAsTheLanguageDoes) {
  // An invitation to play in American English makes the app ask first in each of these locales.
  // The German sentence names the language in a phrase of its own, so the whole bracket is
  // compared and not just the language's name.
  for (const auto& [locale, name] : {std::pair("fr_FR", "(langue\u00a0: anglais américain)"),
                                     {"it_IT", "(lingua: inglese americano)"},
                                     {"es_ES", "(idioma: inglés estadounidense)"},
                                     {"pt_BR", "(idioma: inglês americano)"},
                                     {"de_DE", "(Wörter auf amerikanischem Englisch)"}}) {
    SCOPED_TRACE(locale);
    App app({.scenario = "returning", .locale = locale});
    ArriveHome(app);
    RemotePlayer ada(app, "Ada");
    OpenGameFromList(app, ada.Invite("en_US"));
    app.Advance(0.5);
    EXPECT_TRUE(app.Text(app.PopupKey()).contains(name)) << app.Text(app.PopupKey()).toStdString();
  }
}

}  // namespace
}  // namespace tavlin::test
