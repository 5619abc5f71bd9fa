#pragma once

#include <QString>

namespace tavlin {

enum class RatingStatus { NEED_TO_RATE, HAS_RATED, NEVER_REMIND_ME, NEED_TO_RATE_UPDATE };
QString ToString(RatingStatus status);

/// Where the player stands on rating one version of the app.
struct AppRatingData {
  static constexpr auto RATING_PREFERENCE_KEY = "ApplicationRatingKey";
  static constexpr auto RATING_PROGRESS_KEY = "ratingConditionProgressionKey";
  static constexpr int FORMAT_VERSION = 1;

  /// A record that is missing or damaged is replaced by a fresh one.
  static AppRatingData LoadFromUserPrefs();
  void SaveInUserPrefs() const;
  QString ToString() const;

  QString VersionId;
  tavlin::RatingStatus RatingStatus = tavlin::RatingStatus::NEED_TO_RATE;
  /// The words accepted since the last question.
  int Progression = 0;
};

}  // namespace tavlin
