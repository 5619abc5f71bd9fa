/*
 * Drives the app through the leagues and cups of a simulated server, from the first presentation
 * to the result popup and the picture that is shared. Each test makes its own App for a named
 * scenario, brings it to the home screen or to a popup, then clicks items by their object names
 * and reads their texts back. EditReplies alters a server reply on its way in, so an edit has to
 * be in place before the request that it is meant for. Results wait in the settings of SvcLeagues,
 * such as HasRewardsToShow. Some tests fill these by hand and let CheckEndOfLeague act on them.
 */
#include <gmock/gmock.h>

#include <QDir>
#include <QImageReader>

#include "accounts/profile/svc_profile.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "foundation/colors/gui_colors.h"
#include "foundation/localization/locale_utils.h"
#include "foundation/model/app_context.h"
#include "leagues_shop/leagues/svc_leagues.h"
#include "leagues_shop/leagues/tournament_theme_decorator.h"
#include "leagues_shop/share_windows/congrats_hof_window.h"
#include "local_server/leagues/tournaments.h"
#include "shell/app_root/tavlin_app_root.h"
#include "shell/popups/svc_popup.h"
#include "support/edited_replies.h"
#include "support/game_steps.h"
#include "support/league_steps.h"
#include "support/remote_player.h"

namespace tavlin::test {
namespace {

using Ranking = dto::LeagueClientRankingDto;
using testing::ElementsAre;

// Serves both as the key that PopupKey is compared with and as the first part of the paths to the
// items inside the popup.
constexpr auto kEndOfLeague = SvcPopup::LEAGUE_ENDOFLEAGUE_POPUP_KEY;
// The reply under this path carries the pool, the top scores and the rules together, so a test can
// spoil one of them and leave the rest as it was.
constexpr auto kRanking = "/league/ranking";

// Splitting the text makes it possible to compare whole lines and their order. An empty text still
// gives a list with one empty string, so first() has something to return.
QStringList Lines(const App& app, const QString& path) { return app.Text(path).split('\n'); }

/// Waits for the share sheet, closes it and returns the one picture that was written for it.
QImage TakeSharedPicture(App& app, const QString& name) {
  app.WaitFor("shareSheet/sharedPicture");
  app.Screenshot(name);
  app.Click("shareSheet/close");
  // Both kinds of shared picture are looked for, and exactly one may be there. Because the file is
  // removed at the end, a second call in the same test again finds just its own picture.
  const QFileInfoList files = QDir(app.folder()).entryInfoList({"screen*.jpg", "share.png"});
  EXPECT_EQ(files.size(), 1);
  // With no file at all, value(0) gives an empty entry, so the test fails on its expectations and
  // returns a null picture instead of reading past the end of the list.
  const QString path = files.value(0).filePath();
  // By its content: a window is sent as a JPEG, a cut-out of the screen as a PNG.
  EXPECT_EQ(QImageReader::imageFormat(path), path.endsWith(".jpg") ? "jpeg" : "png") << path;
  // The constructor reads the whole file, so the returned picture stays intact when the file is
  // removed next.
  const QImage picture(path);
  QFile::remove(path);
  return picture;
}

/// JPEG blurs colours a little.
bool IsAbout(const QColor& seen, const QColor& wanted) {
  // The differences of the three channels are added up and the sum has to stay below 12. Being off
  // by 4, 4 and 3 gives 11 and passes, while 4 in each channel gives 12 and fails.
  return std::abs(seen.red() - wanted.red()) + std::abs(seen.green() - wanted.green()) +
             std::abs(seen.blue() - wanted.blue()) <
         12;
}

TEST(LeaguesJourney, TheFirstVisitExplainsThenShowsBothRankings) {
  App app({.scenario = "high-level"});
  ArriveHomeUndisturbed(app);
  // On a first visit the banner leads to the presentation, and the level opens once that has been
  // accepted.
  app.Click("leagueBanner");
  app.WaitForPopup(SvcPopup::LEAGUE_PRESENTATION_POPUP_KEY);
  Look(app, "leagues_presentation");
  app.Click("valid");
  app.WaitForLevel("Leagues_Main");
  Look(app, "leagues_pool");
  EXPECT_EQ(app.Text("tournamentName"), "Ruby");
  // The filter keeps the lines that begin with one of the two words, so the titles of the zones
  // are compared in their order from top to bottom, without the rows between them.
  EXPECT_THAT(Lines(app, "pool").filter(QRegularExpression("^(Moving|Staying)")),
              ElementsAre("Moving up to Star", "Staying in Ruby", "Moving down to Sapphire"));
  // A range of places is one piece: "#2 - 3" never parts at its dash.
  EXPECT_THAT(Lines(app, "rewards").filter("#"),
              ElementsAre("#1", "#2\u00a0-\u00a03", "#4\u00a0-\u00a05", "#6\u00a0-\u00a015"));
  EXPECT_LT(app.http().Count("/pictures/avatar"), 20) << "only the rows in view";

  app.Click("pool/pinnedRow");
  app.WaitUntilGone("pool/pinnedRow");
  Look(app, "leagues_own_row");
  // The top edge of the pool is moved up by one, so a row that sticks out there by no more than
  // that still counts as inside.
  EXPECT_TRUE(WorldRect(app.Find("pool"))
                  .adjusted(0, -1, 0, 0)
                  .contains(WorldRect(app.Find("pool/ownRow"))));

  app.Click("topScoresTab");
  Look(app, "leagues_top_scores_help");
  app.Click("closeHelp");
  Look(app, "leagues_top_scores");
  app.Click("rules");
  Look(app, "leagues_rules");
  app.Click("valid");
  app.Click("poolTab");
  // The pinned row is back after the change of tabs, so the pool has not kept the place that the
  // click on it had scrolled to.
  app.WaitFor("pool/pinnedRow");
  app.Click("topScoresTab");
  // The help has been closed in this visit already, and a change of tabs does not bring it back. A
  // new visit to the level does, as the loop below shows.
  EXPECT_FALSE(app.Shows("topScoresHelp"));

  // The help was closed once before the loop, so the counter tells how often that has happened
  // when the tab opens. With 1 to 4 closings it comes again. The round that starts with 4 closes
  // it for the fifth time, and in the last round it has to stay away.
  for (int closed = 1; closed <= 5; ++closed) {
    app.Click("back");
    app.WaitForLevel("Home");
    DismissPopups(app);
    app.Click("leagueBanner");
    app.WaitForLevel("Leagues_Main");
    app.Click("topScoresTab");
    ASSERT_EQ(app.Shows("topScoresHelp"), closed < 5);
    if (closed < 5) app.Click("closeHelp");
  }
}

TEST(LeaguesJourney, RowsLeadToProfilesAndTheOwnOneFollowsItsName) {
  App app({.scenario = "returning"});
  EditReplies<Ranking>(app, kRanking, [](Ranking& ranking) {
    // The last row of the pool serves as the player's place among the top scores, which needs a
    // pool that is not empty. The rank of 1234 lies beyond 999, so it has to be shown in its short
    // form.
    ranking.topScoresRank = ranking.poolRanking.back();
    ranking.topScoresRank->rank = 1234;
  });
  ArriveHomeUndisturbed(app);
  // Switching the level directly goes past the banner, and so past the presentation that a click
  // on it can bring up first.
  TavlinAppRoot::Root()->SwitchToLevel("Leagues_Main");
  app.WaitForLevel("Leagues_Main");
  // The search goes down step by step, from the pool to a ranking row and then to its picture,
  // because rows share their object names and a bare "picture" would not say whose it is.
  app.Click(FindChild(FindChild(app.Find("pool"), "rankingRow"), "picture"));
  app.WaitFor("PopupProfileOther");
  app.Settle();
  app.Back();
  app.WaitUntilGone("PopupProfileOther");

  app.Click("topScoresTab");
  app.Click("closeHelp");
  // This label hangs on the same signal as the player's row but has no limit of its own, so it
  // shows the full name that the row shortens.
  app.Load("Label { id: label; objectName: 'follower'; ProfileNameUpdater { name: label } }");
  // The signal is raised by hand, so nothing is renamed on the server and the test covers just
  // those who listen to it.
  SvcProfile::Instance().profileNameChanged("Bartholomew the Wordy");
  EXPECT_EQ(app.Text("follower"), "Bartholomew the Wordy");
  // The rank of 1234 has become 999+, and the name of 21 characters is cut after the 15th and ends
  // in dots.
  EXPECT_EQ(app.Text("topScores/ownRow"), "999+\nBartholomew the...\n0");
  Look(app, "leagues_far_behind");
  // The picture in the player's own row opens their own profile, where a row of somebody else
  // opens PopupProfileOther.
  app.Click("topScores/pinnedRow/picture");
  app.WaitFor("PopupProfileMe");
}

// Far down a large table, a rank reads the same wherever it is written.
TEST(LeaguesJourney, ARankPastTheLimitReadsTheSameEverywhere) {
  using Status = dto::LeagueClientPlayerStatusDto;
  for (const bool cup : {false, true}) {
    SCOPED_TRACE(cup ? "cup" : "league");
    App app({.scenario = cup ? "cup" : "returning"});
    // The rank reaches the app in two replies, the status and the ranking. Both are set to 1000,
    // or the banner and the pool could tell different things.
    EditReplies<Status>(app, "/league/player/status", [](Status& status) {
      // A status without a current league keeps the rank that it came with.
      if (status.currentLeagueId > 0) status.poolRank = 1000;
    });
    EditReplies<Ranking>(app, kRanking, [](Ranking& ranking) {
      // The id is read when a reply arrives and not when the edit is registered, because at that
      // point the app has not yet reached its home screen with a player signed in.
      const QString me = AppContext::Instance().LocalPlayer()->PublicId;
      for (const auto& row : ranking.poolRanking.NonNull()) {
        if (row->publicId == me) row->rank = 1000;
      }
    });
    // The cup greets the player with its presentation, so the test arrives at that popup and
    // accepts it before it looks at the banner.
    if (cup) {
      ArriveAtPopup(app, SvcPopup::POPUP_TAVLIN_CUP_PRESENTATION_KEY);
      app.Click("valid");
      DismissPopups(app);
    } else {
      ArriveHomeUndisturbed(app);
    }
    const QString banner = cup ? "cupBanner" : "leagueBanner";
    Look(app, banner + "_far_down");
    EXPECT_TRUE(app.Text(banner).contains("#999+")) << app.Text(banner).toStdString();

    TavlinAppRoot::Root()->SwitchToLevel("Leagues_Main");
    app.WaitForLevel("Leagues_Main");
    app.WaitFor("pool/ownRow");
    EXPECT_TRUE(app.Text("poolTab").contains("999+")) << app.Text("poolTab").toStdString();
    EXPECT_TRUE(app.Text("pool/ownRow").startsWith("999+\n"));

    app.Click("back");
    app.WaitForLevel("Home");
    DismissPopups(app);
    const auto theme = SvcLeagues::Instance().Data()->theme;
    // The end of a cup is shown by a direct call that takes the rank. For a league the rank goes
    // into the settings first, since CheckEndOfLeague reads them and returns true when it has
    // something to show.
    if (cup) {
      SvcPopup::Instance().ShowTavlinCupEnd(TournamentThemeDecorator(theme), 1000, 0, 0, 0, 0);
    } else {
      SvcLeagues::HasRewardsToShow.Set(true);
      SvcLeagues::RewardsRank.Set(1000);
      SvcLeagues::REWARDS_LEVELLEAGUE.Set(1);
      ASSERT_TRUE(SvcLeagues::Instance().CheckEndOfLeague());
    }
    const QString popup =
        cup ? SvcPopup::POPUP_TAVLIN_CUP_END_KEY : SvcPopup::LEAGUE_ENDOFLEAGUE_POPUP_KEY;
    app.WaitForPopup(popup);
    Look(app, popup + "_far_down");
    EXPECT_TRUE(app.Text(popup).contains("#999+")) << app.Text(popup).toStdString();
  }
}

TEST(LeaguesJourney, AFaultyRankingEndsInADefaultOrStaysHome) {
  App app({.scenario = "returning"});
  ArriveHomeUndisturbed(app);
  // Looked up by its key, so the checks hold whatever the wording of the text is.
  const QString not_ready = LocaleUtils::Get("Txt.League.Main.NotReady");
  EditReplies<Ranking>(app, kRanking, [](Ranking& ranking) { ranking.rules = nullptr; });
  // The ranking now comes without its rules. The level cannot open on it, so the app stays at home
  // and says in a popup that the league is not ready.
  TavlinAppRoot::Root()->SwitchToLevel("Leagues_Main");
  app.Settle();
  EXPECT_EQ(app.Level(), "Home");
  EXPECT_TRUE(app.Text(app.PopupKey()).contains(not_ready)) << app.PopupKey().toStdString();
  DismissPopups(app);

  // Before the first games of a league are counted, one ranking or both are empty.
  EditReplies<Ranking>(app, kRanking, [](Ranking& ranking) { ranking.topScoresRanking.clear(); });
  // This edit has replaced the one that took the rules away, otherwise the level could not open
  // here. The pool still has its rows, so just the tab of the top scores has to show the text.
  app.Click("leagueBanner");
  app.Settle();
  // The test leaves open whether the presentation comes up at this click. Where it does, it holds
  // back the level until it is accepted. The help on the other tab is treated likewise.
  if (app.PopupKey() == SvcPopup::LEAGUE_PRESENTATION_POPUP_KEY) app.Click("valid");
  app.WaitForLevel("Leagues_Main");
  EXPECT_FALSE(app.Text("pool").contains(not_ready));
  EXPECT_TRUE(app.Shows("pool/rankingRow"));
  app.Click("topScoresTab");
  if (app.Shows("closeHelp")) app.Click("closeHelp");
  Look(app, "leagues_not_ready");
  EXPECT_TRUE(app.Text("topScores").contains(not_ready));
  app.Click("back");
  app.WaitForLevel("Home");

  // With the player missing from the pool there is no own row to show or to pin, and with no
  // places that lead up or down there are no zones to mark or to part.
  EditReplies<Ranking>(app, kRanking, [](Ranking& ranking) {
    std::erase_if(ranking.poolRanking, [](const auto& row) {
      return row->publicId == AppContext::Instance().LocalPlayer()->PublicId;
    });
    ranking.rules->nbRankPromoted = ranking.rules->nbRankRelegate = 0;
  });
  TavlinAppRoot::Root()->SwitchToLevel("Leagues_Main");
  app.WaitForLevel("Leagues_Main");
  for (const char* part : {"ownRow", "pinnedRow", "poolTab/sign", "zoneSeparator", "divider"})
    EXPECT_FALSE(app.Shows(part)) << part;
}

TEST(LeaguesJourney, EachResultIsShownOnceAndCanBeShared) {
  // Each entry holds the end of the scenario's name, the title, the item that decorates the popup,
  // the next league, whether a reward is shown and how the text about an absence begins. An empty
  // text there means that the popup must not show that part at all.
  const std::tuple<QString, QString, const char*, QString, bool, QString> kResults[] = {
      {"champion", "League champion!", "cup", "Diamond", true, ""},
      {"promotion", "Promoted!", "thumb", "Diamond", true, ""},
      {"maintain", "Holding on!", "hand", "Platinum", true, ""},
      {"relegation", "A tough week", "playerPicture", "Gold", false, ""},
      {"absence", "Relegated", "playerPicture", "Gold", false,
       "You went down 1\u00a0league while you were away."}};
  for (const auto& [result, title, decoration, next, rewarded, absence] : kResults) {
    SCOPED_TRACE(result.toStdString());
    App app({.scenario = "league-" + result});
    ArriveAtPopup(app, kEndOfLeague);
    Look(app, "league_" + result);
    const QString popup = kEndOfLeague + QString("/");
    EXPECT_EQ(Lines(app, kEndOfLeague).first(), title);
    EXPECT_TRUE(app.Shows(popup + decoration));
    EXPECT_EQ(app.Text("nextLeague"), next);
    EXPECT_EQ(app.Shows(popup + "reward"), rewarded);
    EXPECT_EQ(app.Shows(popup + "absence"), !absence.isEmpty());
    if (!absence.isEmpty()) EXPECT_TRUE(app.Text("absence").startsWith(absence));

    app.Click("share");
    const QImage picture = TakeSharedPicture(app, "share_league_" + result);
    // The colour of league 3 is expected for all five results, though the next league is Diamond
    // in some and Gold in others. The picture therefore does not follow the league to come.
    EXPECT_TRUE(IsAbout(picture.pixelColor(120, 650), GUIColors::GetColorForLeague(3)));
    // A share window logs this when it is launched with a parameter it does not know, as the hall
    // of fame provokes on purpose further down. Here the parameters have to match.
    EXPECT_FALSE(app.Logged("unknow init parameter"));
    app.Click(popup + "valid");
    // Three seconds in small steps give the popup time to come up again, so its absence afterwards
    // means that the result is not told twice.
    app.Advance(3, 0.1);
    EXPECT_NE(app.PopupKey(), kEndOfLeague);
  }
}

TEST(LeaguesJourney, AResultAndAnAbsenceShareAPopupThatOutlivesItsForerunner) {
  App app({.scenario = "league-maintain"});
  ArriveAtPopup(app, kEndOfLeague);
  // Both kinds of news are stored while the first popup is still open: rank 7 in a league of level
  // 5, and an absence that ends in level 3. From 5 down to 3 makes the "2 leagues" of the text
  // below.
  SvcLeagues::HasRewardsToShow.Set(true);
  SvcLeagues::RewardsRank.Set(7);
  SvcLeagues::REWARDS_LEVELLEAGUE.Set(5);
  SvcLeagues::BE_ABSENT_TO_SHOW.Set(true);
  SvcLeagues::ABS_NEXTLEVEL.Set(3);
  // The check follows the closing with no time in between, so the new popup opens under the same
  // key while the old one may still be on its way out. If the old one took the key along when it
  // went, PopupKey would no longer match below.
  SvcPopup::Instance().CloseLeagueEndOfLeaguePopup();
  EXPECT_TRUE(SvcLeagues::Instance().CheckEndOfLeague());
  Look(app, "league_result_and_absence");
  EXPECT_EQ(app.PopupKey(), kEndOfLeague);
  EXPECT_TRUE(app.Text("absence").startsWith("You went down 2\u00a0leagues while"));
  EXPECT_TRUE(app.Text(kEndOfLeague).contains("#7"));
  // Showing the news uses it up, so a second check finds nothing more to tell.
  EXPECT_FALSE(SvcLeagues::Instance().CheckEndOfLeague());
}

TEST(LeaguesJourney, ACupIsAnnouncedDressesTheScreenAndEnds) {
  App app({.scenario = "cup"});
  ArriveAtPopup(app, SvcPopup::POPUP_TAVLIN_CUP_PRESENTATION_KEY);
  Look(app, "cup_welcome");
  EXPECT_TRUE(app.Text(app.PopupKey()).contains("Lisbon"));
  app.Click("valid");
  DismissPopups(app);
  app.Click("cupBanner");
  app.WaitForLevel("Leagues_Main");
  Look(app, "cup_pool");
  EXPECT_EQ(app.Text("tournamentName"), "Lisbon");
  EXPECT_FALSE(app.Shows("poolTab/sign"));
  app.Click("rules");
  Look(app, "cup_rules");
  EXPECT_TRUE(app.Text(app.PopupKey()).contains("cup"));
  app.Click("valid");
  app.Click("back");
  app.WaitForLevel("Home");

  // The server ranks only those who have played.
  using Status = dto::LeagueClientPlayerStatusDto;
  // Taken while the cup is still running, so that the finished entry below can carry the theme of
  // the very cup that the player knew.
  const auto theme = SvcLeagues::Instance().Data()->theme;
  EditReplies<Status>(app, "/league/player/status", [&](Status& status) {
    // The entry has a reward for the top scores but none for the place in the pool, which is why
    // the popup has to show the bonus and no reward. The rank of 17 is the "#17" looked for at the
    // end.
    status.finishedDto =
        dto::LeagueClientFinishedDto{.poolRank = dto::LeagueClientPlayerRankDto{.rank = 17},
                                     .status = dto::LeagueClientStatusDto::FINISHED_AND_REWARDABLE,
                                     .theme = theme,
                                     .tournamentType = dto::TournamentTypeDto::CUP,
                                     .topScoresReward = dto::LeagueClientRewardDto{.nbCoins = 10}};
  });
  // The week passes while the app is paused, as 7 days or 604800 seconds, and the return brings in
  // the status with the finished cup.
  app.Pause();
  app.Resume(std::chrono::seconds(std::chrono::days(7)).count());
  // The news of the new week opens on top of the result, a little later.
  DismissPopups(app, SvcPopup::POPUP_TAVLIN_CUP_END_KEY);
  // One pass can close just what is open at that moment, so after a wait a second pass clears what
  // came later. The popup named in the call is the one that stays.
  app.Advance(3, 0.1);
  DismissPopups(app, SvcPopup::POPUP_TAVLIN_CUP_END_KEY);
  Look(app, "cup_end_bonus_only");
  EXPECT_TRUE(app.Text(SvcPopup::POPUP_TAVLIN_CUP_END_KEY).contains("#17"));
  EXPECT_TRUE(app.Shows("bonus") && !app.Shows("reward"));
}

// The rules tell how long a tournament lasts as the server runs it, and the countdown agrees.
TEST(LeaguesJourney, TheRulesGiveTheLengthThatTheCountdownCounts) {
  // The lengths are the constants that the server itself runs by, so the sentence in the rules is
  // held to the real length and not to a number written twice.
  const std::tuple<QString, QString, const char*, int> kTournaments[] = {
      {"returning", "en_US", "A league lasts {0} days.", server::kLeagueTime},
      {"cup", "en_US", "A cup lasts {0} days.", server::kCupTime},
      {"cup", "it_IT", "Una coppa dura {0} giorni.", server::kCupTime}};
  for (const auto& [scenario, locale, sentence, length] : kTournaments) {
    SCOPED_TRACE((scenario + " " + locale).toStdString());
    App app({.scenario = scenario, .locale = locale});
    ArriveHomeUndisturbed(app);
    DismissPopups(app);
    TavlinAppRoot::Root()->SwitchToLevel("Leagues_Main");
    app.WaitForLevel("Leagues_Main");
    // The timer's text has a no-break space after its first number, so the part before that space
    // is the count of whole days left.
    const int days_left = app.Text("leagueTimer").section(QChar::Nbsp, 0, 0).toInt();
    app.Click("rules");
    app.WaitForPopup(SvcPopup::LEAGUE_RULES_POPUP_KEY);
    Look(app, Format("rules_{0}_{1}", scenario, locale));
    const int days = length / server::kDay;
    EXPECT_TRUE(app.Text(app.PopupKey()).contains(Format(sentence, days)))
        << app.Text(app.PopupKey()).toStdString();
    // The tournament has already begun when the screen opens, so fewer whole days are left than it
    // lasts in all.
    EXPECT_LT(days_left, days);
  }
}

/// The league banner once the home screen has settled, and as a fresh start shows it.
std::pair<QString, QString> BannerNowAndAfterRelaunch(App& app) {
  app.WaitForLevel("Home");
  DismissPopups(app);
  app.Settle();
  // Read before the relaunch, because it has to be the text of the banner that lived through the
  // change. The second text comes from a banner built anew out of the server's replies, so equal
  // texts mean that the first had kept up.
  const QString shown = app.Text("leagueBanner");
  app.Relaunch();
  app.WaitForLevel("Home");
  DismissPopups(app);
  return {shown, app.Text("leagueBanner")};
}

// A game moves the player in the league the moment it ends, on the board or while the player is
// elsewhere, and the home banner follows the server.
TEST(LeaguesJourney, TheBannerFollowsTheStandingAfterAGame) {
  App app({.scenario = "match-point"});
  ArriveHomeUndisturbed(app);
  const QString before = app.Text("leagueBanner");
  OpenGame(app);
  PlayToEnd(app);
  app.WaitForLevel("EndOfGame", 60);
  app.Click("close");
  // An advertisement may follow the game or not. AdvanceUntil gives it three seconds and returns
  // false when none has come, and the test goes on either way.
  if (app.AdvanceUntil([&] { return app.Shows("closeAd"); }, 3)) app.Click("closeAd");
  const auto [after_win, relaunched] = BannerNowAndAfterRelaunch(app);
  Look(app, "league_banner_after_game");
  // Both checks are needed. Without this one the test would pass if the game had changed nothing,
  // and without the next one a banner with a wrong new text would do.
  EXPECT_NE(after_win, before);
  EXPECT_EQ(after_win, relaunched);

  RemotePlayer ada(app, "Ada");
  const qint64 game = ada.Invite();
  // The player's own move is made from another device, then Ada resigns. The game so ends while
  // this app stands on its home screen, with nobody touching its board.
  RemotePlayer::OnAnotherDevice(app).Pass(game);
  app.Settle();
  ada.Resign(game);
  app.Advance(2);
  const auto [after_resignation, then] = BannerNowAndAfterRelaunch(app);
  EXPECT_NE(after_resignation, relaunched);
  EXPECT_EQ(after_resignation, then);
}

// A popup never dims the screen without showing itself: the card comes with the default badge, and
// the late one takes its place.
TEST(LeaguesJourney, ACupWelcomeWithALatePictureShowsAtOnceAndTakesItWhenItComes) {
  constexpr auto kWelcome = SvcPopup::POPUP_TAVLIN_CUP_PRESENTATION_KEY;
  App app({.scenario = "cup"});
  // Held back before the app arrives at the popup, since otherwise the request for the badge could
  // be answered before the test sees the card without it.
  app.http().Hold("/pictures/badge");
  ArriveAtPopup(app, kWelcome);
  app.Advance(2, 0.1);
  ASSERT_TRUE(app.Shows(Format("{0}/valid", kWelcome)));
  // The same component is watched from here to the end, so the late badge has to go into the card
  // that is already open.
  const Picture* badge = GetComponent<Picture>(app.Find(Format("{0}/badge", kWelcome)));
  // Kept as a copy of what the card shows while the request is held. The comparisons below are of
  // the pictures' contents.
  const QImage trophy = badge->texture();
  Look(app, "cup_welcome_late_badge");

  // With the 2 seconds above this makes 50, which is the delay that the last message speaks of.
  app.Advance(48, 1);
  EXPECT_EQ(badge->texture(), trophy) << "the template's badge meanwhile";
  app.http().Release("/pictures/badge");
  app.Advance(1, 0.1);
  EXPECT_NE(badge->texture(), trophy) << "50 s late, the real one takes its place";
  app.Back();
  app.WaitUntilGone(kWelcome);
}

TEST(LeaguesJourney, AWonCupIsSharedInItsTheme) {
  App app({.scenario = "cup-won"});
  ArriveAtPopup(app, SvcPopup::POPUP_TAVLIN_CUP_END_KEY);
  Look(app, "cup_end");
  EXPECT_TRUE(app.Shows("reward") && app.Shows("bonus"));
  app.Click("share");
  // The sample is taken at the same point as in the picture of a league, but here it has the
  // colour of the cup's theme.
  EXPECT_TRUE(IsAbout(TakeSharedPicture(app, "share_cup").pixelColor(120, 650), "#1F7A8C"));
  // Sharing closes this popup without a further click, while the popup of a league stays until its
  // button is clicked.
  app.WaitUntilGone(SvcPopup::POPUP_TAVLIN_CUP_END_KEY);
}

// The server tells of a finished cup once. Its result waits for the player all the same, through a
// relaunch or a second status that no longer carries it, and its prizes come with a word.
TEST(LeaguesJourney, AWonCupIsToldHoweverOftenTheStatusComes) {
  constexpr auto kCupEnd = SvcPopup::POPUP_TAVLIN_CUP_END_KEY;
  constexpr auto kStatus = "/league/player/status";
  for (const bool relaunch : {true, false}) {
    SCOPED_TRACE(relaunch ? "relaunch" : "second status");
    App app({.scenario = "cup-won"});
    // Without the player's record the home screen tells no result yet.
    app.http().Hold("/player/stats/user");
    app.WaitForLevel("Login");
    app.Click("guest");
    // One step lets the warning for guests open. It is answered just where it comes, so the test
    // does not depend on it.
    app.Step();
    if (app.PopupKey() == "AlertGuestPopup") app.Click("stayGuest");
    // At this point the result has been taken from the status and stored. It is not on the screen,
    // because the player's record is still held back.
    app.Await("the cup's result", [] { return SvcLeagues::HasRewardsToShow(); });
    if (relaunch) {
      app.Relaunch();
      // Set again for the new run, before it can ask for the record.
      app.http().Hold("/player/stats/user");
    }
    // The count is taken first, so that the wait below is for a status asked for after this point.
    // A request is counted before its reply is in, which is why the wait also asks that none is
    // active.
    const int statuses = app.http().Count(kStatus);
    // Fetched after the relaunch, so that it is the service of the run that is being watched.
    const auto& leagues = SvcLeagues::Instance();
    app.Await(
        "a new status",
        [&] { return app.http().Count(kStatus) > statuses && !leagues.HasActiveRequest(); }, 200);
    ASSERT_TRUE(leagues.Data());
    // The finished cup is no longer in the status, so from here on the popup can come just from
    // what was stored.
    EXPECT_FALSE(leagues.Data()->finishedDto);
    app.http().Release("/player/stats/user");
    app.WaitForLevel("Home");
    DismissPopups(app, kCupEnd);
    EXPECT_EQ(app.PopupKey(), kCupEnd);
    // The expectation above does not stop the round, but the lines below need the popup. Going on
    // with the next case still gives a result for it, where an assertion would end the whole test.
    if (app.PopupKey() != kCupEnd) continue;
    EXPECT_TRUE(app.Text(kCupEnd).contains("#1")) << app.Text(kCupEnd).toStdString();
    EXPECT_TRUE(app.Text(kCupEnd).contains("Lisbon")) << app.Text(kCupEnd).toStdString();
    Look(app, relaunch ? "cup_end_relaunched" : "cup_end_second_status");
    app.Click(QString(kCupEnd) + "/valid");
    app.WaitUntilGone(kCupEnd);
    // Once the player has closed the result, nothing is left stored that a later start could show
    // again.
    EXPECT_FALSE(SvcLeagues::HasRewardsToShow());
  }
}

TEST(LeaguesJourney, ACupThatEndsWithoutItsThemeIsToldInTheDefaultLook) {
  using Status = dto::LeagueClientPlayerStatusDto;
  constexpr auto kCupEnd = SvcPopup::POPUP_TAVLIN_CUP_END_KEY;
  // Each language writes the rank in its own way, so the line is given per locale. The last entry
  // is a whole line of the popup too, which would not match if something were left over in the
  // city's place.
  for (const auto& [locale, rank, cup] :
       {std::tuple("en_US", "Final rank: #1", "in the Tavlin Cup"),
        std::tuple("fr_FR", "Rang final\u00a0: 1", "à la Coupe Tavlin")}) {
    App app({.scenario = "cup-won", .locale = locale});
    // The finished entry loses its theme and keeps its rank and its rewards, so the popup still
    // has all the rest to tell. A status without such an entry passes through unchanged.
    EditReplies<Status>(app, "/league/player/status", [](Status& status) {
      if (status.finishedDto) status.finishedDto->theme = nullptr;
    });
    ArriveAtPopup(app, kCupEnd);
    Look(app, QString("cup_end_plain_") + locale);
    // Nothing stands where the city would.
    EXPECT_THAT(Lines(app, kCupEnd), testing::IsSupersetOf({QString(rank), QString(cup)}));
    EXPECT_TRUE(app.Shows("reward") && app.Shows("bonus"));
  }
}

TEST(LeaguesJourney, ACupWithABrokenThemeKeepsTheDefaultLook) {
  App app({.scenario = "cup"});
  EditReplies<dto::LeagueClientPlayerStatusDto>(app, "/league/player/status", [](auto& status) {
    // A theme is replaced but not added, so a status that had none stays without. The config of
    // the new one opens with a brace and closes with a bracket, which is not valid JSON.
    if (status.theme)
      status.theme = dto::LeagueClientLeagueTheme{
          .name = "Nowhere", .config = "{]", .badgeImagePath = "nonsense"};
  });
  ArriveAtPopup(app, SvcPopup::POPUP_TAVLIN_CUP_PRESENTATION_KEY);
  Look(app, "cup_welcome_plain");
  app.Click("valid");
  DismissPopups(app);
  // Checks every label inside the part, and dark means a lightness under one half. Light texts
  // that go with a theme's own background could not be read on the default one.
  const auto expect_dark_texts = [&](const QString& part) {
    for (const Label* label : GetComponentsInChildren<Label>(app.Find(part)))
      EXPECT_LT(label->color().lightnessF(), 0.5) << label->text().toStdString();
  };
  Look(app, "cup_banner_plain");
  expect_dark_texts("cupBanner");

  // On the second visit the rewards are known before the screen has its look.
  for (int visit = 0; visit < 2; ++visit) {
    app.Click("cupBanner");
    app.WaitForLevel("Leagues_Main");
    Look(app, "cup_pool_plain");
    expect_dark_texts("rewards");
    app.Click("back");
    app.WaitForLevel("Home");
    DismissPopups(app);
  }
}

TEST(LeaguesJourney, LevelsCupsAndMedalsAreShared) {
  App app({.scenario = "returning"});
  ArriveHomeUndisturbed(app);
  auto& popups = SvcPopup::Instance();
  // The popup is handed the callback that closes it. The empty PopupKey after the share shows that
  // it has gone without a click on its own button.
  popups.ShowLevelUpPopup([&] { popups.CloseLevelUpPopup(); }, 4);
  Look(app, "level_up");
  app.Click("share");
  EXPECT_FALSE(TakeSharedPicture(app, "share_level_up").isNull());
  EXPECT_EQ(app.PopupKey(), "");

  QImage earlier;
  for (const int level : {2, 5}) {
    popups.ShowLeagueCupPopup(level);
    Look(app, "league_cup");
    app.Click("share");
    const QImage picture = TakeSharedPicture(app, "share_league_cup");
    // The corner has the same colour as the middle of the top edge, so the background of the
    // picture reaches right into the corner.
    EXPECT_EQ(picture.pixelColor(0, 0), picture.pixelColor(picture.width() / 2, 0));
    // The exchange hands back the picture of the round before and keeps this one for the next. In
    // the first round that is still a null picture, so the real comparison is that of level 5 with
    // level 2.
    EXPECT_NE(picture, std::exchange(earlier, picture));
    app.Click("valid");
  }

  // The window is launched on an object made by hand, with one parameter that it does not know.
  // That one has to be logged and must not keep the picture from being made.
  AddComponent<CongratsHOFWindowController>(CreateObject("hall"))
      ->Launch({{"medal", "1"}, {"date", "March 2026"}, {"mood", "proud"}});
  EXPECT_FALSE(TakeSharedPicture(app, "share_hall_of_fame").isNull());
  EXPECT_TRUE(app.Logged("unknow init parameter: mood = proud"));
}

TEST(LeaguesJourney, OnlyTheLatestSharedPicturesAreKept) {
  App app({.scenario = "returning"});
  ArriveHomeUndisturbed(app);
  auto& popups = SvcPopup::Instance();
  QStringList kept;
  QString newest;
  for (int share = 0; share < 6; ++share) {
    popups.ShowLevelUpPopup([&] { popups.CloseLevelUpPopup(); }, 4);
    app.Advance(1.5);
    app.Click("share");
    app.WaitFor("shareSheet/sharedPicture");
    app.Click("shareSheet/close");
    popups.CloseAllPopupImmediatly();
    // Sorted by name, so that the last entry is taken for the newest, which needs names that grow
    // from one share to the next. The exchange below compares it with the last one of the round
    // before.
    kept = QDir(app.folder()).entryList({"screen*.jpg"}, QDir::Files, QDir::Name);
    // The sizes over the six rounds are 1, 2, 3, 3, 3 and 3: from the fourth share on, each new
    // picture pushes out an old one.
    ASSERT_EQ(kept.size(), std::min(share + 1, 3)) << kept.join(' ').toStdString();
    // The picture just written, which the share sheet may still be reading, is one of them.
    EXPECT_NE(kept.last(), std::exchange(newest, kept.last()));
  }
}

TEST(LeaguesJourney, APictureThatCannotBeWrittenIsReported) {
  App app({.scenario = "returning"});
  ArriveHomeUndisturbed(app);
  app.AllowExceptions();
  // A folder under the picture's own name stands in the way, so the file cannot be opened for
  // writing. This works even for a user whom file permissions do not stop.
  ASSERT_TRUE(QDir(app.folder()).mkdir("share.png"));
  SvcPopup::Instance().ShowLeagueCupPopup(1);
  app.Click("share");
  app.WaitForPopup("retry_Txt.Share.Error");
  EXPECT_FALSE(app.Shows("shareSheet"));
  // The popup is still there with its button, so the player can try to share once more.
  EXPECT_TRUE(app.Shows("LeagueCup/share"));
}

TEST(LeaguesJourney, ThePresentationAlsoWorksAsAnOverlay) {
  App app({.scenario = "returning"});
  ArriveHomeUndisturbed(app);
  SvcLeagues::Instance().ShowTuto();
  app.WaitFor("valid");
  // Back counts as having seen the presentation: the overlay goes and the player is left on the
  // level of the leagues, not on the home screen.
  app.Back();
  app.WaitForLevel("Leagues_Main");
  EXPECT_FALSE(app.Shows("valid"));
}

}  // namespace
}  // namespace tavlin::test
