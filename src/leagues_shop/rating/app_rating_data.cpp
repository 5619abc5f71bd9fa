/*
 * Loads and saves the rating state through the preference store. Version and status form one
 * binary record with a format version, while the progression has a key of its own. Loading falls
 * back to a fresh state when there is no store or no usable record.
 */
#include "leagues_shop/rating/app_rating_data.h"

#include <array>

#include "engine/core/log.h"
#include "foundation/config/config_manager.h"
#include "foundation/preferences/user_preference_service.h"
#include "foundation/preferences/user_preferences_binary.h"

namespace tavlin {
namespace {

// Indexed by the value of `RatingStatus`, so the order must match the enum. The length also sets
// which stored numbers `Read` accepts.
constexpr std::array kStatusNames{"NEED_TO_RATE", "HAS_RATED", "NEVER_REMIND_ME",
                                  "NEED_TO_RATE_UPDATE"};

UserPreferenceService* Store() {
  auto* store = ServiceRepository::TryGetService<UserPreferenceService>();
  if (!store) Log::Error("[SvcAppRating] There is no preference store.");
  return store;
}

std::optional<AppRatingData> Read(const UserPreferenceService& store) {
  // Reads the fields in the order in which `SaveInUserPrefs` writes them: first the version, then
  // the status.
  const auto read = [](UserPreferencesBinaryReader& reader) {
    const QString version = reader.ReadString().value_or(QString());
    const int status = reader.ReadInt();
    // With four names, 0 to 3 pass, while -1 or 4 throws before the cast can produce a status
    // without a name.
    if (status < 0 || status >= std::ssize(kStatusNames))
      throw FormatError("There is no rating status " + ToText(status));
    return std::pair(version, static_cast<RatingStatus>(status));
  };
  const auto record = UserPreferencesBinaryHelper::ReadRecord(
      &store, AppRatingData::RATING_PREFERENCE_KEY, AppRatingData::FORMAT_VERSION, read);
  if (!record) return std::nullopt;
  const int progression = store.LoadValue<int>(AppRatingData::RATING_PROGRESS_KEY);
  return AppRatingData{record->first, record->second, progression};
}

}  // namespace

QString ToString(RatingStatus status) { return kStatusNames.at(static_cast<size_t>(status)); }

AppRatingData AppRatingData::LoadFromUserPrefs() {
  // The other members keep their defaults: still to rate, with a progression of 0.
  AppRatingData fresh{ConfigManager::BUNDLE_VERSION()};
  const UserPreferenceService* store = Store();
  // Without a store the player gets a usable state that lasts only as long as the object.
  if (!store) return fresh;
  if (const auto stored = Read(*store)) return *stored;

  Log::Info("[SvcAppRating] No data found. New data created.");
  // Saved at once, so that the next start finds a record of this version.
  fresh.SaveInUserPrefs();
  return fresh;
}

void AppRatingData::SaveInUserPrefs() const {
  UserPreferenceService* store = Store();
  if (!store) return;
  auto writer =
      UserPreferencesBinaryHelper::GetWriter(store, RATING_PREFERENCE_KEY, FORMAT_VERSION);
  writer.WriteString(VersionId);
  // Inside the struct `RatingStatus` is the member, not the enum type. It is stored as its number,
  // so reordering the enum would change the meaning of saved records.
  writer.WriteInt(static_cast<qint32>(RatingStatus));
  writer.Save();
  store->SaveValue(RATING_PROGRESS_KEY, Progression);
}

QString AppRatingData::ToString() const {
  return Format("AppRatingData - Version : {0}, Status : {1}, Progression : {2}", VersionId,
                RatingStatus, Progression);
}

}  // namespace tavlin
