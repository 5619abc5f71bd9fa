/*
 * Opens the consent popups in a shell scene and notes which of the given callbacks they run. Both
 * popups have to survive the back key and close through their own buttons.
 */
#include <gmock/gmock.h>

#include "ads/consent/popup_gdpr_controller.h"
#include "ads/consent/popup_pre_att_controller.h"
#include "shell/popups/svc_popup.h"
#include "shell/shell_scene.h"

namespace tavlin::test {
namespace {

using testing::ElementsAre;

class ConsentPopups : public testing::Test, public ShellScene {
 protected:
  template <typename Popup>
  Popup& Open() {
    return *SvcPopup::Instance().ShowTemplatePopup<Popup>("consent", Popup::kTemplate);
  }
  Action Note(const QString& what) {
    return [=, this] { answers << what; };
  }
  void ExpectToOutlastTheBackKey(const QString& picture) {
    Back();
    Advance(1);
    Screenshot(picture);
    EXPECT_TRUE(Shows("consent"));
  }

  QStringList answers;
};

TEST_F(ConsentPopups, TheSwitchDecidesWhicheverButtonShows) {
  Open<PopupGdprController>().Configure(true, true, true, Note("accept"), Note("decline"));
  ExpectToOutlastTheBackKey("popup_gdpr");
  EXPECT_FALSE(Shows("gdprClose"));
  Click("gdprToggle");
  // The switch was turned off just before, so the accept button answers with decline. In the
  // second popup the switch stays on, and the close button answers with accept, which is why no
  // decline callback is needed there.
  Click("gdprAccept");
  WaitUntilGone("consent");

  Open<PopupGdprController>().Configure(true, false, false, Note("accept"), {});
  EXPECT_FALSE(Shows("gdprAccept") || Shows("gdprAds"));
  Click("gdprClose");
  EXPECT_THAT(answers, ElementsAre("decline", "accept"));
}

TEST_F(ConsentPopups, TheTrackingExplanationWaitsForItsButton) {
  Open<PopupPreAttController>().Configure(Note("closed"));
  ExpectToOutlastTheBackKey("popup_pre_att");
  Click("preAttClose");
  WaitUntilGone("consent");
  // The single answer shows that the back key did not run the callback; the button did.
  EXPECT_THAT(answers, ElementsAre("closed"));
}

}  // namespace
}  // namespace tavlin::test
