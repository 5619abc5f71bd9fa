/*
 * Plays the account screens in a 360 by 640 window and checks what the player can read there.
 * WalkThroughTheAccount leads the app from the login screen to the last popup and calls its
 * callback at each stop, where the first test looks for cut-off text. The other tests check the
 * line break around a guest's number and the notices under the name field. Each locale gets an App
 * of its own, so no state passes from one language to the next.
 */
#include <gmock/gmock.h>

#include "accounts/local_player.h"
#include "accounts/popups/popup_edit_name_controller.h"
#include "accounts/profile/svc_profile.h"
#include "engine/ui/input_field.h"
#include "foundation/localization/locale_utils.h"
#include "protocol/dto/friends.h"
#include "protocol/guest_name.h"
#include "server_client/player_data/svc_player_friends_stats.h"
#include "shell/popups/svc_popup.h"
#include "support/account_steps.h"

namespace tavlin::test {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

/// Walks through the screens and popups of the account on the smallest window.
void WalkThroughTheAccount(App& app, const std::function<void(const char*)>& look) {
  // Every stop starts from the screen the one before it left open, so a step cannot be moved or
  // dropped on its own.
  app.WaitForLevel("Login");
  look("login");
  app.Click("guest");
  app.WaitForPopup("AlertGuestPopup");
  look("guest warning");
  app.Click("AlertGuestPopup/stayGuest");
  app.WaitForLevel("Home");
  app.Settle();

  OpenOwnProfile(app);
  look("own profile");
  app.Click("editProfile");
  look("profile editing");
  app.Back();

  // Takes the first favourite, so the scenario must come with at least one.
  const auto& favourite = *SvcPlayerFriendsStats::Instance().Data()->items.at(0);
  SvcProfile::Instance().ShowProfile(favourite.publicId, favourite.opponentName, true);
  app.WaitFor("PopupProfileOther");
  look("other profile");
  app.Click("problem");
  look("report");
  app.Click("reportPanel/close");
  SvcProfile::Instance().HideProfile();

  OpenSettings(app);
  look("settings");
  app.Click("language");
  look("languages");
  // The same button that opened the list of languages is tapped again before the walk goes on to
  // the Google button.
  app.Click("language");
  app.Click("settings/google");
  look("account chooser");
  app.Click("account0");
  app.WaitForPopup("PopupGoogleAssociateAskConfirmation");
  look("link confirmation");
  app.Click("PopupGoogleAssociateAskConfirmation/valid");
  app.WaitForPopup("PopupGoogleAssociateEnable");
  look("linked");
  app.Click("PopupGoogleAssociateEnable/valid");
  app.Settle();
  // Deletion needs a linked account, so this part has to follow the linking above. It ends with a
  // cancel, which keeps the account for the popups below.
  OpenSettings(app);
  app.Click("deleteAccount");
  app.WaitForPopup("DeleteAccount");
  look("account deletion");
  app.Click("DeleteAccount/cancel");
  app.Settle();

  // These popups are opened by code instead of taps, and each is closed at once so that the next
  // look finds one popup alone.
  SvcPopup& popups = SvcPopup::Instance();
  popups.ShowTemplatePopup<PopupEditNameController>("Name", "prefabs/Popups/PopupEditNamePrefab")
      ->Configure(true);
  look("name");
  popups.CloseAllPopupImmediatly();
  popups.ShowAlertFacebook({}, {}, {});
  look("former account warning");
  popups.CloseAllPopupImmediatly();
}

TEST(AccountScreens, CutNoTextOffInAnyLanguage) {
  for (const char* locale : {"en_US", "fr_FR", "it_IT", "es_ES", "de_DE", "pt_BR"}) {
    App app({.scenario = "full-list,high-level", .window_size = {360, 640}, .locale = locale});
    WalkThroughTheAccount(app, [&](const char* screen) {
      app.Advance(1);
      // An EXPECT lets the walk go on after a bad screen, so one run reports them all; the message
      // tells which of the six languages and which stop it was.
      EXPECT_THAT(app.CutOffTexts(), IsEmpty()) << locale << ", " << screen;
    });
  }
}

// A guest's name stays on one line inside the sentence that names it.
TEST(AccountScreens, TheLinkedPopupKeepsAGuestsNameWhole) {
  for (const char* locale : {"fr_FR", "de_DE"}) {
    App app({.scenario = "returning", .window_size = {360, 640}, .locale = locale});
    app.SignInAsGuest();
    app.WaitForLevel("Home");
    app.Settle();
    // The dereference relies on the account still bearing a guest's name with a number in it.
    const QString number = *GuestNumber(LocalPlayerOrEmpty()->Name());
    OpenSettings(app);
    app.Click("settings/google");
    app.Click("account0");
    AnswerPopup(app, "PopupGoogleAssociateAskConfirmation", "valid");
    app.WaitForPopup("PopupGoogleAssociateEnable");
    const QString text = app.Text("PopupGoogleAssociateEnable");
    // U+00A0 is a no-break space, which keeps the number on the line of the word before it. The
    // second check makes sure that no other mention of the number follows a plain space, where a
    // line could break.
    EXPECT_TRUE(text.contains(QString("\u00a0") + number)) << locale << ": " << text;
    EXPECT_FALSE(text.contains(QString(" ") + number)) << locale << ": " << text;
    app.Screenshot(QString("account_linked_") + locale);
  }
}

// The pair holds a locale and a piece of the rule in that language, which both the hint and the
// notice must contain.
class NameInLanguage : public testing::TestWithParam<std::pair<const char*, const char*>> {};

// A name holds no accented letter: the hint says so, and so does the field the moment one is
// typed, rather than dropping it without a word.
TEST_P(NameInLanguage, SaysAtOnceThatALetterWithAnAccentIsRefused) {
  const auto [locale, rule] = GetParam();
  App app({.scenario = "full-list,high-level", .window_size = {360, 640}, .locale = locale});
  app.SignInAsGuest();
  app.WaitForLevel("Home");
  app.Settle();
  SvcPopup::Instance()
      .ShowTemplatePopup<PopupEditNameController>("EditName", "prefabs/Popups/PopupEditNamePrefab")
      ->Configure(true);
  app.Advance(0.5);
  EXPECT_THAT(app.Text("EditName").toStdString(), HasSubstr(rule));
  app.Type("Jo");
  EXPECT_FALSE(app.Shows("EditName/nameRefused"));

  app.Type("\u00e3o");
  app.Advance(0.5);
  // Of the two letters typed, the first is refused and the "o" is kept: "Jo" becomes "Joo".
  EXPECT_EQ(GetComponent<InputField>(app.Find("EditName/nameInput"))->text(), "Joo");
  // An ASSERT, since the checks after it read the text of this notice.
  ASSERT_TRUE(app.Shows("EditName/nameRefused"));
  EXPECT_EQ(app.Text("EditName/nameRefused"),
            LocaleUtils::Get("Txt.Popup.EditName.Refused", QString("\u00e3")));
  EXPECT_THAT(app.Text("EditName/nameRefused").toStdString(), HasSubstr(rule));
  // The note names every character refused so far, so that none is lost unnoticed.
  app.Type(" Zo\u00eb M\u00fcller");
  app.Advance(0.5);
  EXPECT_EQ(GetComponent<InputField>(app.Find("EditName/nameInput"))->text(), "Joo Zo Mller");
  // The letter refused earlier still leads the list, followed by the two new ones in the order
  // typed, and the wording changes to the one for several letters.
  EXPECT_EQ(app.Text("EditName/nameRefused"),
            LocaleUtils::Get("Txt.Popup.EditName.Refused.Many", QString("\u00e3 \u00eb \u00fc")));
  EXPECT_THAT(app.Text("EditName/nameRefused").toStdString(), HasSubstr(rule));
  EXPECT_THAT(app.CutOffTexts(), IsEmpty());
  app.Screenshot(QString("name_refused_") + locale);

  // Nor does a name lose its end unnoticed.
  app.Type("abcdefghij");
  app.Advance(0.5);
  // "Joo Zo Mller" has 12 characters, so 8 of the 10 new letters fit within the limit of 20 and
  // "ij" is lost. The notice about length then takes the place of the one about accents.
  EXPECT_EQ(GetComponent<InputField>(app.Find("EditName/nameInput"))->text(),
            "Joo Zo Mllerabcdefgh");
  EXPECT_EQ(app.Text("EditName/nameRefused"), LocaleUtils::Get("Txt.Popup.EditName.TooLong", 20));
}

// The locale becomes the name of each case, so it must be unique and made of letters, digits and
// underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(In, NameInLanguage,
                         testing::Values(std::pair{"en_US", "letters without accents"},
                                         std::pair{"de_DE", "ohne Umlaute und Akzente"},
                                         std::pair{"es_ES", "sin tildes ni eñes"},
                                         std::pair{"fr_FR", "sans accent ni cédille"},
                                         std::pair{"it_IT", "senza accenti"},
                                         std::pair{"pt_BR", "sem acento nem cedilha"}),
                         [](const auto& info) { return std::string(info.param.first); });

}  // namespace

}  // namespace tavlin::test
