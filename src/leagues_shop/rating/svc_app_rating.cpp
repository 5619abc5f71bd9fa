/*
 * Decides when to ask for a rating and records the answer. `Init` loads the state and starts a new
 * round when the app version has changed; `Progress` then counts up to a threshold that depends on
 * the status. Once it is reached, `CheckRatingIsNeeded` shows a popup, and each of its answers
 * ends in `Restart`, which sets the count to 0 and saves.
 */
#include "leagues_shop/rating/svc_app_rating.h"

#include "foundation/config/config_manager.h"
#include "foundation/localization/locale_utils.h"
#include "foundation/system/system_utils.h"
#include "server_client/config/svc_config_manager.h"
#include "shell/popups/open_address.h"
#include "shell/popups/svc_popup.h"

namespace tavlin {
namespace {

using SystemUtils::IsRatingIsSupported;

// The application identifier is appended directly to form the address of the store page.
constexpr auto RatingUrlAndroid_Base = "market://details?id=";

}  // namespace

void SvcAppRating::Init() {
  if (!IsRatingIsSupported()) return;
  data_ = AppRatingData::LoadFromUserPrefs();
  // A refusal for good outlives an update. Any other status, even `HAS_RATED`, becomes
  // `NEED_TO_RATE_UPDATE`, so the player is asked again.
  if (data_.VersionId != ConfigManager::BUNDLE_VERSION()) {
    const bool never = data_.RatingStatus == RatingStatus::NEVER_REMIND_ME;
    Restart(never ? RatingStatus::NEVER_REMIND_ME : RatingStatus::NEED_TO_RATE_UPDATE);
    LogInfo("New version detected.");
  }
  LogInfo("{0}", data_);
}

void SvcAppRating::Progress() {
  const auto threshold = Threshold();
  // Without a threshold the question is settled for this version, and words are no longer counted.
  if (!IsRatingIsSupported() || !threshold) return;
  ++data_.Progression;
  // Saved at each step, so the count survives a restart of the app.
  data_.SaveInUserPrefs();
  LogInfo("progression = {0} / {1}", data_.Progression, *threshold);
}

bool SvcAppRating::NeedToSuggestRating() const {
  if (!IsRatingIsSupported()) return false;
  const auto threshold = Threshold();
  if (!threshold) {
    LogInfo("Don't need to rate - Already asked for this version.");
    return false;
  }
  // Reaching the threshold is enough: with 10, a progression of 9 is too early and 10 is due.
  if (data_.Progression < *threshold) {
    LogInfo("Don't need to rate - Progression = {0} / {1}", data_.Progression, *threshold);
    return false;
  }
  LogInfo("Need to rate !");
  return true;
}

bool SvcAppRating::CheckRatingIsNeeded() {
  using enum PopupChoice::ButtonType;
  using LocaleUtils::Get;
  if (!NeedToSuggestRating()) return false;
  // The popup cannot be closed without an answer, so one of the three handlers decides how the
  // round ends.
  SvcPopup::Instance().ShowMultipleChoicePopup(
      RATING_POPUP_KEY, Get("Txt.Popup.Title.Rating"), Get("Txt.Popup.Message.Rating"),
      /*isCloseEnable=*/false,
      {{Get("Txt.Popup.ButtonOk.Rating"), FRONTWARD,
        Weak(this, &SvcAppRating::HandleButtonRatingNowClicked)},
       {Get("Txt.Popup.ButtonNotNow.Rating"), BACKWARD,
        Weak(this, &SvcAppRating::HandleButtonRatingNotNowClicked)},
       {Get("Txt.Popup.ButtonNeverAgain.Rating"), BACKWARD,
        Weak(this, &SvcAppRating::HandleButtonRatingNeverClicked)}});
  return true;
}

void SvcAppRating::Rate() {
  if (!IsRatingIsSupported()) return LogInfo("Couldn't rate : Rating not supported.");
  OpenAddress(QUrl(RatingUrlAndroid_Base + ConfigManager::BUNDLE_IDENTIFIER()));
  // Opening the store page counts as having rated; whether a rating was given there is not
  // checked.
  Restart(RatingStatus::HAS_RATED);
}

void SvcAppRating::HandleButtonRatingNowClicked() {
  Rate();
  SvcPopup::Instance().ClosePopup(RATING_POPUP_KEY, true);
}

void SvcAppRating::HandleButtonRatingNotNowClicked() {
  // Keeps the status but sets the count to 0, so the question returns after another full threshold
  // of words.
  DontRateNow();
  SvcPopup::Instance().ClosePopup(RATING_POPUP_KEY, false);
}

void SvcAppRating::HandleButtonRatingNeverClicked() {
  DontRemindRating();
  SvcPopup::Instance().ClosePopup(RATING_POPUP_KEY, false);
}

// Rated and never-remind have no threshold, which stops both the counting in `Progress` and the
// question.
std::optional<int> SvcAppRating::Threshold() const {
  const auto& config = SvcConfigManager::Instance();
  if (data_.RatingStatus == RatingStatus::NEED_TO_RATE) return config.RatingCondition();
  if (data_.RatingStatus == RatingStatus::NEED_TO_RATE_UPDATE)
    return config.RatingConditionAfterUpgrade();
  return std::nullopt;
}

// Replaces the whole state, so the version is brought up to date with every answer as well. The
// status comes by value, which lets `DontRateNow` pass the one being overwritten.
void SvcAppRating::Restart(RatingStatus status) {
  data_ = {ConfigManager::BUNDLE_VERSION(), status, 0};
  data_.SaveInUserPrefs();
}

}  // namespace tavlin
