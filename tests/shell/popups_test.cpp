/*
 * Drives the popup service through clicks, back presses and simulated time, and checks which popup
 * is on top and which actions have run. The fixture sets up the shell's containers and switches
 * the back button on. Actions handed to popups write their names into a shared list, so its
 * content and order tell what the popups called. The service is a singleton, and a test that goes
 * on to another popup first has to clear away those still open.
 */
#include <gmock/gmock.h>

#include "foundation/localization/localization.h"
#include "shell/blocking/svc_back_button.h"
#include "shell/popups/canvas_popup_controller.h"
#include "shell/popups/svc_popup.h"
#include "shell/shell_scene.h"

namespace tavlin::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct Popups : testing::Test, ShellScene {
  Popups() { SvcBackButton::Instance().SetActive(true); }

  // The name is copied into the action, but the list is reached through the fixture, so an action
  // may run only while the fixture lives.
  Action Note(const QString& call) {
    return [this, call] { calls << call; };
  }

  SvcPopup& popups = SvcPopup::Instance();
  QStringList calls;
};

TEST_F(Popups, StackPauseAndReplaceByKey) {
  popups.ShowInformationCanvasPopup("A", "first");
  popups.ShowInformationCanvasPopup("B", "second");
  // A key that is already open is replaced, not stacked twice: "third" takes the place of
  // "second", and one click on B is enough to get back to A. A stays disabled for as long as B
  // covers it.
  popups.ShowInformationCanvasPopup("B", "third", Note("B"));
  EXPECT_TRUE(Logged("AddPopup: popup info_B already present."));
  EXPECT_THAT(Text("info_B").toStdString(), HasSubstr("third"));
  EXPECT_FALSE(Find("info_A")->isEnabled());

  Click("info_B/valid");
  EXPECT_THAT(calls, ElementsAre("B"));
  Click("info_A/valid");
  EXPECT_FALSE(popups.IsPopupOpened());
  EXPECT_TRUE(Shows("popups")) << "the mask stays for the closing animation";
  WaitUntilGone("popups", 1);
}

TEST_F(Popups, OneThatWasLeavingDoesNotComeBack) {
  popups.ShowInformationCanvasPopup("A", "first");
  popups.ShowInformationCanvasPopup("B", "second");
  popups.ClosePopup("info_B", true);
  // B is still on its way out here, while A is open beneath it. Both must be gone at once, and B
  // must not turn up again when C brings the container back.
  popups.CloseAllPopupImmediatly();
  EXPECT_FALSE(Shows("popups"));

  popups.ShowInformationCanvasPopup("C", "third");
  EXPECT_FALSE(Shows("info_B"));
}

TEST_F(Popups, OneBackPressReachesTheTopPopupOnly) {
  using enum PopupChoice::ButtonType;
  popups.ShowRetryPopup("retry", "Title", "Message", Note("retry"));
  popups.ShowBlockerErrorMessagePopup("blocker", "Title", "Message");
  popups.ShowMultipleChoicePopup("locked", "Title", {}, false, {{{}, CLOSE, Note("locked")}});
  popups.ShowMultipleChoicePopup("free", "Title", {}, true, {{{}, CLOSE, Note("free")}});
  popups.ShowLastTutoMessagePopup(Note("tutorial"));

  // Those that the back key cannot close are taken away by hand.
  const struct {
    const char* close;
    const char* top;
    QStringList calls;
  } kPresses[] = {{nullptr, "free", {}},
                  {nullptr, "locked", {"free"}},
                  {nullptr, "locked", {"free"}},
                  {"locked", "blocker", {"free"}},
                  {"blocker", "retry", {"free", "retry"}}};
  // Each row first removes a popup if it names one, then presses back; the calls add up from row
  // to row. The first press closes the tutorial without running its action, and the second closes
  // "free" and runs its action. "locked" and "blocker" ignore the key and keep it from the popups
  // below. On "retry" the press runs the action, yet the popup stays on top.
  for (const auto& [close, top, called] : kPresses) {
    if (close) popups.ClosePopupImmediatly(close);
    Back();
    EXPECT_EQ(popups.GetTopPopup()->key(), top);
    EXPECT_EQ(calls, called);
  }
}

// A cancel button may resign or decline: the key only ever stands for the cross.
TEST_F(Popups, TheBackKeyOnAMessageIsItsCrossOrElseClosesTheQuestionUnanswered) {
  popups.ShowAskConfirmationPopup("crossed", "Title", "Sure?", Note("valid"), {}, Note("cancel"),
                                  {}, Note("cross"));
  Back();
  // Taking the list out also empties it, so the checks further down see only later calls.
  EXPECT_THAT(std::exchange(calls, {}), ElementsAre("cross"));
  EXPECT_TRUE(popups.ContainsPopup("crossed")) << "the cross's action closes it";
  // The action in this test only notes its name, so the popup is still open and would lie under
  // the next one.
  popups.CloseAllPopupImmediatly();

  popups.ShowConfirmationCanvasPopup("Resign?", Note("cancel"), Note("valid"), "question");
  Back();
  EXPECT_THAT(calls, IsEmpty());
  EXPECT_FALSE(popups.ContainsPopup("question"));

  popups.ShowConfirmationMessagePopup("info", "Title", "Noted.", Note("valid"));
  Back();
  EXPECT_THAT(calls, IsEmpty()) << "a single button is not a way out";
  EXPECT_TRUE(popups.ContainsPopup("info"));
}

TEST_F(Popups, MaintenanceWearsAnEmblemOfItsOwnAndABareRetryKeepsItsButton) {
  popups.ShowMaintenancePopup(Note("retry"));
  popups.ShowRetryPopup("bare", "Title", "Message", {});
  const auto picture = [&](const QString& popup) {
    const SceneObject* emblem = Find(popup + "/emblem");
    // An emblem without a picture gives an empty string, so a missing emblem needs a text of its
    // own to be told apart from it.
    return emblem ? emblem->property("picture").toString() : "no emblem";
  };
  EXPECT_EQ(picture("popup503"), "popups/maintenance");
  EXPECT_EQ(picture("bare"), "");
  // The bare popup lies on top and has no action, yet its button closes it. It has to be gone
  // before the button of the maintenance popup below can be clicked.
  Click("bare/retry");
  WaitUntilGone("bare");
  Click("popup503/retry");
  EXPECT_THAT(calls, ElementsAre("retry"));
}

TEST_F(Popups, AnErrorWithoutATextShowsItsCode) {
  popups.ShowErrorCanvasPopup("Error_NET_500");
  EXPECT_FALSE(Shows("support"));
  // A code without a text of its own brings up the support button and is written out in the
  // message. The popup's key is the code behind "retry_".
  popups.ShowErrorCanvasPopup("Error_NET_XY0000");
  EXPECT_TRUE(Shows("retry_Error_NET_XY0000/support"));
  EXPECT_THAT(Text().toStdString(), HasSubstr("Error_NET_XY0000"));
}

TEST_F(Popups, EveryGenericOneFitsItsTexts) {
  using enum PopupChoice::ButtonType;
  // The dialogs are wrapped in functions so that they open one at a time, and several can share
  // the key "k". The news text is 14 characters repeated 80 times, 1120 in all, to try the layout
  // with a long text.
  const std::pair<const char*, Action> kDialogs[] = {
      {"question",
       [&] {
         popups.ShowAskConfirmationPopup("k", "Resign?", "You lose <b>your stake</b>.", Note({}),
                                         {}, Note({}), {}, Note({}), true);
       }},
      {"error", [&] { popups.ShowErrorCanvasPopup("Error_NET_XY0000"); }},
      {"maintenance", [&] { popups.ShowMaintenancePopup(Note({})); }},
      {"choice",
       [&] {
         popups.ShowMultipleChoicePopup(
             "k", "Menu", "Pick one", true,
             {{"On", FRONTWARD}, {"Gold", YELLOW}, {"Plain", DEFAULT}, {"Stop", CANCEL}});
       }},
      {"invitation", [&] { popups.ShowFacebookGameRewardInvitation(1500, 3); }},
      {"levels", [&] { popups.ShowEloPopup({}); }},
      {"news", [&] { popups.ShowNewsMessagePopup(QString("A long story. ").repeated(80)); }},
      {"tutorial", [&] { popups.ShowLastTutoMessagePopup({}); }},
      {"league_rules", [&] { popups.ShowLeaguesRules(std::chrono::days(7)); }},
      {"cup_rules", [&] { popups.ShowCupRules(std::chrono::hours(36)); }},
  };
  // Keys without a text land in the same list as the actions. Nothing is clicked here, so the list
  // must still be empty at the end, which shows that no key was missing and that closing at once
  // runs no action.
  Localization::instance().OnMissingKey.Add(&popups, [&](const QString& key) { calls << key; });
  for (const auto& [name, show] : kDialogs) {
    show();
    // Gives the popup a second to open, so that the picture and the search for cut-off texts see
    // it in its final place.
    Advance(1);
    Screenshot(QString("popup_") + name);
    EXPECT_THAT(CutOffTexts(), IsEmpty()) << name;
    popups.CloseAllPopupImmediatly();
  }
  EXPECT_THAT(calls, IsEmpty());
}

}  // namespace
}  // namespace tavlin::test
