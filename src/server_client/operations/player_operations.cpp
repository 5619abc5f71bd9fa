/*
 * Reads and changes what the server holds about a player: profile, picture, statistics, device and
 * daily bonus. Plain reads pass their parameters straight to `Get`, whereas requests that change
 * something pass through `Once`, or through `Distinct` where equal requests are separate acts.
 * Most methods act for the local player, looked up as the request is built; those with a
 * `player_id` use the caller's. Methods that return a `RequestPtr` leave the caller a handle to
 * the request, and the others drop it.
 */
#include <QBuffer>
#include <QImage>

#include "foundation/config/config_manager.h"
#include "foundation/system/system_utils.h"
#include "protocol/dto/acknowledgement.h"
#include "protocol/dto/players.h"
#include "protocol/dto/rewards.h"
#include "protocol/dto/statistics.h"
#include "server_client/operations/operation_support.h"
#include "server_client/operations/svc_network_services.h"

namespace tavlin {

using namespace operations;

namespace {

// Nobody opens the buffer here because the image writer opens a closed device itself. The returned
// array shares its data with the buffer by reference count, so it stays valid after the buffer is
// gone. JPEG has no alpha channel, so transparency in the picture is lost.
QByteArray EncodeJpeg(const QImage& picture) {
  QBuffer buffer;
  picture.save(&buffer, "JPEG");
  return buffer.data();
}

}  // namespace

// Shares its path with `UpdatePlayerName`. Each of the two sends just the field that it changes,
// and the parameters tell the server which one is meant.
void SvcNetworkServices::UpdatePlayerData(qint64 player_id, const QString& locale,
                                          OnSuccess<dto::DefaultResponseDto> on_success,
                                          OnServiceError on_error) {
  Get(CC::UPDATE_PLAYER_DATA_PATH, Once({PlayerId(player_id), {CC::LOCALE_PARAMETER_KEY, locale}}),
      std::move(on_success), std::move(on_error));
}

void SvcNetworkServices::UpdatePlayerName(const QString& new_name,
                                          OnSuccess<dto::DefaultResponseDto> on_success,
                                          OnServiceError on_error) {
  Get(CC::UPDATE_PLAYER_DATA_PATH,
      Once({LocalPlayerId(), {CC::PLAYER_NAME_PARAMETER_KEY, new_name}}), std::move(on_success),
      std::move(on_error));
}

// The flag is sent for both values, so the same call makes an account private and public again.
void SvcNetworkServices::UpdatePlayerIsPrivateAccount(bool is_private_account,
                                                      OnSuccess<dto::DefaultResponseDto> on_success,
                                                      OnServiceError on_error) {
  Get(CC::UPDATE_PLAYER_PRIVATE_ACCOUNT_PATH,
      Once({LocalPlayerId(), {CC::PLAYER_IS_PRIVATE_ACCOUNT_PARAMETER_KEY, is_private_account}}),
      std::move(on_success), std::move(on_error));
}

// The picture is encoded on the calling thread before the request is made, so a large one holds up
// the caller for that time.
void SvcNetworkServices::UpdatePlayerPicture(const QImage& picture,
                                             OnSuccess<dto::PlayerPictureDto> on_success,
                                             OnServiceError on_error) {
  // Not the registered "image/jpeg": this is the type that the server expects.
  const HttpForm::BinaryPart part{CC::PLAYER_PICTURE_PARAMETER_KEY, EncodeJpeg(picture),
                                  "profile.jpg", "image/jpg"};
  // The player and the request key travel as ordinary parameters, and the image travels as the
  // binary part of the form. `Post` has no default for the spinner, so it must be given here.
  Post(CC::UPDATE_PLAYER_PICTURE_PATH, Once({LocalPlayerId()}), std::move(on_success),
       std::move(on_error), kSpinnerHiddenAtOnce, {.binary_part = part});
}

void SvcNetworkServices::RemovePlayerPicture(OnSuccess<dto::DefaultResponseDto> on_success,
                                             OnServiceError on_error) {
  Get(CC::REMOVE_PLAYER_PICTURE_PATH, Once({LocalPlayerId()}), std::move(on_success),
      std::move(on_error), kSpinnerHiddenAtOnce);
}

// A read changes nothing and so needs no key. `show_spinner` chooses between two kinds: true gives
// `kSpinnerHiddenAtOnce`, false gives `kNoSpinner`.
RequestPtr SvcNetworkServices::GetUserStats(bool show_spinner,
                                            OnSuccess<dto::UserStatsResponseDto> on_success,
                                            OnServiceError on_error) {
  return Get(CC::USER_STATS_PLAYER_PATH, {LocalPlayerId()}, std::move(on_success),
             std::move(on_error), show_spinner ? kSpinnerHiddenAtOnce : kNoSpinner);
}

// The local player is sent along with the opponent, so the server knows who is asking. The
// opponent's id is text here, unlike the numeric ids of players elsewhere.
void SvcNetworkServices::GetOpponentStats(const QString& opponent_id, bool show_spinner,
                                          OnSuccess<dto::PlayerProfileResponseDto> on_success,
                                          OnServiceError on_error) {
  Get(CC::PROFILE_PLAYER_PATH, {LocalPlayerId(), {CC::OPPONENT_ID_PARAMETER_KEY, opponent_id}},
      std::move(on_success), std::move(on_error), show_spinner ? kSpinnerHiddenAtOnce : kNoSpinner);
}

RequestPtr SvcNetworkServices::GetOpponents(OnSuccess<dto::OpponentsHistoryResponseDto> on_success,
                                            OnServiceError on_error) {
  return Get(CC::OPPONENTS_PLAYER_PATH, {LocalPlayerId()}, std::move(on_success),
             std::move(on_error));
}

RequestPtr SvcNetworkServices::GetPlayerSuggestions(
    OnSuccess<dto::PlayerSuggestionsResponseDto> on_success, OnServiceError on_error) {
  return Get(CC::PLAYER_SUGGESTIONS, {LocalPlayerId()}, std::move(on_success), std::move(on_error));
}

// The player is the sole parameter, so one start looks just like the next. Without `Distinct` a
// later start could pass for a repeat of an earlier one.
void SvcNetworkServices::PlayerStart(OnSuccess<dto::DefaultResponseDto> on_success,
                                     OnServiceError on_error) {
  // Each start, after a launch or a pause, is one.
  Get(CC::PLAYER_START_PATH, Distinct({LocalPlayerId()}), std::move(on_success),
      std::move(on_error));
}

// Sends the whole description at once, with nothing left out when it is unchanged. The language is
// that of the interface, not the one in which games are played; both would use the same key.
void SvcNetworkServices::UpdateData(OnSuccess<dto::DefaultResponseDto> on_success,
                                    OnServiceError on_error) {
  Get(CC::DATA_UPDATE_PATH,
      Once({LocalPlayerId(),
            {CC::APP_NAME_PARAMETER_KEY, ConfigManager::PRODUCT_NAME()},
            AppPackage(),
            {CC::APP_VERSION_PARAMETER_KEY, ConfigManager::BUNDLE_VERSION()},
            InterfaceLanguage(),
            {CC::DEVICE_BRAND_PARAMETER_KEY, SystemUtils::GetDeviceBrand()},
            {CC::DEVICE_FAMILY_PARAMETER_KEY, SystemUtils::GetDeviceFamily()},
            {CC::DEVICE_LAYOUT_PARAMETER_KEY, SystemUtils::GetDeviceLayout()},
            {CC::DEVICE_VERSION_PARAMETER_KEY, SystemUtils::GetDeviceVersion()},
            Udid(),
            {CC::OS_NAME_PARAMETER_KEY, SystemUtils::GetOSName()},
            {CC::OS_VERSION_PARAMETER_KEY, SystemUtils::GetOSVersion()}}),
      std::move(on_success), std::move(on_error));
}

// `accepted` is sent when false as well, so a refusal reaches the server just as consent does. The
// player comes from the caller and need not be the local one.
void SvcNetworkServices::UpdateAndroidPushSettings(qint64 player_id, const QString& registration_id,
                                                   bool accepted,
                                                   OnSuccess<dto::DefaultResponseDto> on_success,
                                                   OnServiceError on_error) {
  Get(CC::UPDATE_ANDROID_PUSH_SETTINGS_PATH,
      Once({PlayerId(player_id),
            {CC::REGISTRATION_ID_PARAMETER_KEY, registration_id},
            {CC::ANDROID_ACCEPT_PARAMETER_KEY, accepted}}),
      std::move(on_success), std::move(on_error));
}

// Unlike the other reads, this one carries a request key: asking for the bonus also collects it,
// and a re-send must get the first answer instead of a second bonus.
RequestPtr SvcNetworkServices::GetDailyBonusGained(OnSuccess<dto::DailyBonusResponseDto> on_success,
                                                   OnServiceError on_error) {
  return Get(CC::DAILY_BONUS_PLAYER_PATH, Once({LocalPlayerId()}), std::move(on_success),
             std::move(on_error));
}

// Asks just for the waiting time and collects nothing, so it goes without a key and can be
// repeated freely.
RequestPtr SvcNetworkServices::GetDailyBonusRemainingTime(
    OnSuccess<dto::DailyBonusRemainingTimeResponseDto> on_success, OnServiceError on_error) {
  return Get(CC::DAILY_BONUS_REMAINING_TIME_PLAYER_PATH, {LocalPlayerId()}, std::move(on_success),
             std::move(on_error));
}

}  // namespace tavlin
