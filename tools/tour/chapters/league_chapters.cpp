// Leagues, cups and their results.

#include "shell/popups/svc_popup.h"
#include "support/league_steps.h"
#include "tools/tour/chapters/chapters.h"

namespace tavlin::tour {
namespace {

using namespace test;

// The first click on the banner brings up the presentation popup, which has to be answered before
// the league level is awaited.
void League(Visit& app) {
  ArriveHomeUndisturbed(app);
  app.Click("leagueBanner");
  app.Answer(SvcPopup::LEAGUE_PRESENTATION_POPUP_KEY, "about-the-leagues");
  app.WaitForLevel("Leagues_Main");
  app.Look("league");
  // The tab opens with its help on top, so it is pictured twice: with the help, then without it.
  app.Click("topScoresTab");
  app.Look("about-the-top-scores");
  app.Click("closeHelp");
  app.Look("top-scores");
  app.Click("rules");
  app.Answer(SvcPopup::LEAGUE_RULES_POPUP_KEY, "league-rules");
}

void Cup(Visit& app) {
  // Stops at the popup instead of at Home, since this popup is itself the first picture. Whatever
  // else comes up is dismissed before Home is pictured.
  ArriveAtPopup(app, SvcPopup::POPUP_TAVLIN_CUP_PRESENTATION_KEY);
  app.Answer(SvcPopup::POPUP_TAVLIN_CUP_PRESENTATION_KEY, "cup-begins");
  DismissPopups(app);
  app.Look("home-cup");
  app.Click("cupBanner");
  app.WaitForLevel("Leagues_Main");
  app.Look("cup");
  app.Click("rules");
  app.Answer("", "cup-rules");
}

/// The scenario of a result has the result's name.
Chapter Result(const QString& name, const QString& popup, bool shared = false) {
  // Looks at the popup without answering it, because the share button is clicked while it is still
  // open. With shared set, "cup-won" also gives "share-cup-won"; without it one picture is taken
  // and the popup stays up to the end. Name and popup are copied into the lambda, which outlives
  // this call.
  return {name, name, [=](Visit& app) {
            ArriveAtPopup(app, popup);
            app.Look(name);
            if (!shared) return;
            app.Click("share");
            app.WaitFor("shareSheet/sharedPicture");
            app.Look("share-" + name);
          }};
}

}  // namespace

std::vector<Chapter> LeagueChapters() {
  // The five league results come up under this one key, so only their scenarios tell them apart.
  constexpr auto kEndOfLeague = SvcPopup::LEAGUE_ENDOFLEAGUE_POPUP_KEY;
  return {{"league", "returning", League},
          Result("league-champion", kEndOfLeague, true),
          Result("league-promotion", kEndOfLeague),
          Result("league-maintain", kEndOfLeague),
          Result("league-relegation", kEndOfLeague),
          Result("league-absence", kEndOfLeague),
          {"cup", "cup", Cup},
          Result("cup-won", SvcPopup::POPUP_TAVLIN_CUP_END_KEY, true)};
}

}  // namespace tavlin::tour
