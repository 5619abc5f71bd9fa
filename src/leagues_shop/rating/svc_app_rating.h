#pragma once

#include "foundation/services/svc.h"
#include "leagues_shop/rating/app_rating_data.h"

namespace tavlin {

/// Asks the player to rate the app after so many accepted words, and again for each new version.
class SvcAppRating : public Svc<SvcAppRating> {
 public:
  static constexpr auto RATING_POPUP_KEY = "popupRating";

  void Init();
  /// Counts an accepted word.
  void Progress();

  bool NeedToSuggestRating() const;
  /// Returns whether the question was due and is now shown.
  bool CheckRatingIsNeeded();

  // The three answers.
  void Rate();
  void DontRateNow() { Restart(data_.RatingStatus); }
  void DontRemindRating() { Restart(RatingStatus::NEVER_REMIND_ME); }

 private:
  void HandleButtonRatingNowClicked();
  void HandleButtonRatingNotNowClicked();
  void HandleButtonRatingNeverClicked();
  /// The number of words at which to ask; absent once the player has answered for good.
  std::optional<int> Threshold() const;
  void Restart(RatingStatus status);

  AppRatingData data_;
};

}  // namespace tavlin
