/*
 * Checks which popup the home screen opens by itself, when, and how often. An App starts in a
 * named scenario and is brought to the games tab, after which further passes over the due prompts
 * are asked for through NextPrompt or by pausing and resuming. The outcome is read from PopupKey,
 * which is empty while nothing is open. The services are shared singletons, so the tests make a
 * prompt due by changing their state directly, and what one pass leaves behind decides what the
 * next one shows.
 */
#include <gmock/gmock.h>

#include "accounts/profile/svc_profile.h"
#include "foundation/model/app_context.h"
#include "foundation/preferences/user_preference_service.h"
#include "game_board/tutorial/svc_tutorial.h"
#include "home/prompts/svc_check_boon.h"
#include "leagues_shop/rating/svc_app_rating.h"
#include "protocol/pruvel_helper.h"
#include "server_client/config/svc_config_manager.h"
#include "server_client/player_data/svc_player_stats.h"
#include "shell/popups/svc_popup.h"
#include "support/home_steps.h"

namespace tavlin::test {
namespace {

/// Showing the games tab again starts a pass.
QString NextPrompt(App& app) {
  // An open popup would hold the pass back, so all are closed first. The key is read straight
  // after the click, so a prompt that opens later counts as none.
  SvcPopup::Instance().CloseAllPopupImmediatly();
  app.Click("moreTab");
  app.Click("gamesTab");
  return app.PopupKey();
}

TEST(HomePrompts, EachNewsFromTheServerGetsItsPopupAndItsMarkOnTheScreen) {
  const struct {
    QString scenario, popup, text;
  } kCases[] = {
      {"pro-bet", SvcPopup::PRO_BET_POPUP_KEY, "Pro"},
      {"crazy-time", SvcPopup::SPECIAL_BET_CRAZY_TIME_POPUP_KEY, "Crazy"},
      {"happy-hour", SvcPopup::SPECIAL_BET_HAPPY_HOUR_POPUP_KEY, "Happy"},
      {"mode-seven", SvcPopup::SPECIAL_BET_MODE_SEVEN_POPUP_KEY, "Mode"},
      {"flash-bet", SvcPopup::FLASH_BET_POPUP_KEY, "Flash"},
      {"league-promotion", SvcPopup::LEAGUE_ENDOFLEAGUE_POPUP_KEY, "Ends in"},
      {"come-back", SvcPopup::PLEASE_COME_BACK_POPUP_KEY, "Ends in"},
      {"cup", SvcPopup::POPUP_TAVLIN_CUP_PRESENTATION_KEY, "CUP"},
      {"cup-won", SvcPopup::POPUP_TAVLIN_CUP_END_KEY, "Ends in"},
      {"league-counting", "", "Results in"},
  };
  for (const auto& [scenario, popup, text] : kCases) {
    SCOPED_TRACE(scenario.toStdString());
    App app({.scenario = scenario});
    ArriveHome(app);
    app.WaitForPopup(popup);
    // News that was closed must not return, neither through a new pass nor through the check that
    // runs once a second, for which the 1.5 seconds leave room.
    EXPECT_EQ(NextPrompt(app), "");
    app.Advance(1.5);
    EXPECT_EQ(app.PopupKey(), "");
    app.Screenshot("home_" + scenario);
    EXPECT_TRUE(app.Text("partyPanel").contains(text)) << app.Text("partyPanel").toStdString();
    EXPECT_THAT(app.CutOffTexts(), testing::IsEmpty());
  }
}

TEST(HomePrompts, OneIsOpenAtATimeAndTheOthersFollowOnceItIsClosed) {
  const struct {
    QString scenario;
    std::vector<QString> popups;
  } kCases[] = {
      {"come-back,pro-bet", {SvcPopup::PRO_BET_POPUP_KEY, SvcPopup::PLEASE_COME_BACK_POPUP_KEY}},
      {"cup,pro-bet,come-back",
       {SvcPopup::PRO_BET_POPUP_KEY, SvcPopup::POPUP_TAVLIN_CUP_PRESENTATION_KEY,
        SvcPopup::PLEASE_COME_BACK_POPUP_KEY}},
  };
  for (const auto& [scenario, popups] : kCases) {
    SCOPED_TRACE(scenario.toStdString());
    App app({.scenario = scenario});
    ArriveHome(app);
    std::vector<QString> shown;
    // Goes one round beyond the expected count, so that a surplus popup lands in the list and
    // fails the comparison. With two expected popups the third round has to find none and break.
    for (size_t prompt = 0; prompt <= popups.size(); ++prompt) {
      app.Advance(3);
      if (app.PopupKey().isEmpty()) break;
      shown.push_back(app.PopupKey());
      SvcPopup::Instance().ClosePopupImmediatly(app.PopupKey());
      EXPECT_EQ(app.PopupKey(), "") << "under " << shown.back().toStdString();
    }
    // The order in which the popups come is left open, but one that is missing or shown twice
    // fails.
    EXPECT_THAT(shown, testing::UnorderedElementsAreArray(popups));
  }
}

TEST(HomePrompts, APassShowsOnePromptAndNoneInTheTutorialOrRightAfterASpecialBet) {
  App app({.scenario = "pro-bet"});
  ArriveHome(app);
  app.WaitForPopup(SvcPopup::PRO_BET_POPUP_KEY);
  const auto& config = SvcConfigManager::Instance();
  // Makes the rating prompt due, and the next statement does the same for the guest warning. Both
  // are therefore waiting when the pass right after the special bet's popup opens nothing.
  for (int word = 0; word < config.RatingConditionAfterUpgrade(); ++word)
    SvcAppRating::Instance().Progress();
  SvcPlayerStats::Instance().Data()->nbWonGames = config.GuiPopupWarningGuestAccountFirst();
  EXPECT_EQ(NextPrompt(app), "");

  // Once the delay after the special bet has run out, the pending tutorial game is what still
  // keeps the check from opening a prompt.
  app.clock().Advance(config.CheckBoonIncreaseTimeDelayInSeconds());
  SvcTutorial::Instance().SetPendingTutorialGame(1);
  SvcCheckBoon::Instance().StartChecking();
  EXPECT_EQ(app.PopupKey(), "");
  SvcTutorial::Instance().Finished();

  // Two prompts are due, yet each pass opens one: first the rating, then the guest warning, then
  // nothing.
  EXPECT_EQ(NextPrompt(app), SvcAppRating::RATING_POPUP_KEY);
  SvcAppRating::Instance().DontRateNow();
  EXPECT_EQ(NextPrompt(app), "AlertGuestPopup");
  EXPECT_EQ(NextPrompt(app), "");
}

TEST(HomePrompts, APassHeldBackByAPopupResumesOnlyOnTheGamesTabAndNotAfterASpecialBet) {
  App app({.scenario = "returning"});
  ArriveHome(app);
  // Shown at every second pass that reaches it, so it tells which passes ran.
  AppContext::Instance().LocalPlayer()->SetFbAccessToken("token");
  const auto holdBackAPass = [&] {
    SvcPopup::Instance().ShowConfirmationMessagePopup("Other", "Title", "Text", {});
    // A return from the background on the games tab asks for a pass.
    app.Pause();
    app.Resume();
    SvcPopup::Instance().CloseAllPopupImmediatly();
  };

  holdBackAPass();
  app.Click("moreTab");
  app.Advance(3);
  EXPECT_EQ(app.PopupKey(), "") << "on the settings tab";
  app.Click("gamesTab");
  EXPECT_EQ(app.PopupKey(), "AlertFacebookPopup");
  // The warning comes at every second pass, so silence here proves that the click on the games tab
  // ran a single pass. Had the held one and the click each counted, this would be the third and
  // would warn.
  EXPECT_EQ(NextPrompt(app), "");

  holdBackAPass();
  app.Click("moreTab");
  // As the popup of a special bet does, which may open on any tab.
  SvcCheckBoon::Instance().IncreaseNextCheck();
  app.Click("gamesTab");
  app.Advance(SvcConfigManager::Instance().CheckBoonIncreaseTimeDelayInSeconds() + 3);
  EXPECT_EQ(app.PopupKey(), "") << "the pass asked for within the delay is skipped, not kept";
  // The silent pass above was the second, so this is the third and warns. If the skipped pass had
  // been counted, this would be the fourth and stay silent.
  EXPECT_EQ(NextPrompt(app), "AlertFacebookPopup");
}

TEST(HomePrompts, WaitBehindAProfileUntilItIsClosed) {
  const struct {
    QString scenario, prompt;
  } kCases[] = {
      // Asked for by a pass.
      {"returning", "AlertFacebookPopup"},
      // Asked for by the check once a second.
      {"come-back", SvcPopup::PLEASE_COME_BACK_POPUP_KEY},
  };
  for (const auto& [scenario, prompt] : kCases) {
    SCOPED_TRACE(scenario.toStdString());
    App app({.scenario = scenario});
    app.SignInAsGuest();
    AppContext::Instance().LocalPlayer()->SetFbAccessToken("token");
    SvcProfile::Instance().ShowFakePlayerProfile();
    app.Pause();
    app.Resume();
    app.Advance(3);
    EXPECT_EQ(app.PopupKey(), "");
    EXPECT_TRUE(app.Shows("PopupProfileOther"));

    app.Back();
    app.Advance(1.5);
    EXPECT_FALSE(app.Shows("PopupProfileOther"));
    EXPECT_EQ(app.PopupKey(), prompt);
  }
}

TEST(HomePrompts, AFormerFacebookPlayerIsWarnedAtEverySecondPass) {
  App app({.scenario = "returning"});
  ArriveHome(app);
  EXPECT_FALSE(UserPreferenceService::Registered().LoadValue("fbwrc"));

  AppContext::Instance().LocalPlayer()->SetFbAccessToken("token");
  for (const char* expected : {"AlertFacebookPopup", "", "AlertFacebookPopup", ""})
    EXPECT_EQ(NextPrompt(app), expected);

  // Four passes have run since the token was set, so the return from the background is the fifth
  // and has to warn.
  app.Pause();
  app.Resume(1);
  EXPECT_EQ(app.PopupKey(), "AlertFacebookPopup");

  // A count that cannot be read is no count at all, not one that never began.
  UserPreferenceService::Registered().SaveValue("fbwrc", "two");
  for (const char* expected : {"", "AlertFacebookPopup"}) EXPECT_EQ(NextPrompt(app), expected);
}

}  // namespace
}  // namespace tavlin::test
