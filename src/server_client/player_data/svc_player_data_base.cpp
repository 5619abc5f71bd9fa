/*
 * Drives one load at a time for the logged-in player's data. A non-null `activeRequest_` means
 * that a load is pending, and success, failure and clearing all end it through
 * `TakeActiveRequest`, so a late answer finds nothing and is ignored. Between loads,
 * `OnFixedUpdate` starts the next one when the data is dirty or too old, and `RetryLater`
 * schedules one after a failure.
 */
#include "server_client/player_data/svc_player_data_base.h"

#include <QScopedValueRollback>

#include "engine/core/random.h"
#include "engine/core/wiring.h"
#include "foundation/model/app_context.h"
#include "foundation/time/date_time_utils.h"
#include "protocol/dto/error.h"
#include "server_client/config/svc_config_manager.h"
#include "server_client/player_data/data_service_shell.h"
#include "server_client/player_data/login_source.h"

namespace tavlin {

void SvcPlayerDataBase::Init(ILoginSource& auth) {
  auth.OnLoginSuccess.Add(this, &SvcPlayerDataBase::OnLoggedIn);
  auth.OnLogoutSuccess.Add(this, &SvcPlayerDataBase::OnLoggedOut);
  AppContext::Instance().UserSettings().OnChanged.Add(this, [this](UserSettings::SettingKind kind) {
    if (kind != UserSettings::SettingKind::LOCALE || !IsWordedByServer()) return;
    // A reply under way would still be in the language it was asked in.
    if (activeRequest_) return activeRequest_->Retry();
    // Leaves the load to the fixed step, which waits until a player is logged in.
    SetDirty();
  });
  ClearData();
}

void SvcPlayerDataBase::OnLoggedIn(const Player& /*player*/) {
  // Must precede the load: with a request still pending, `LoadData` would only send that one again
  // instead of creating one for the new player.
  ClearData();
  LoadData();
  accessible_ = true;
}

void SvcPlayerDataBase::OnLoggedOut() {
  ClearData();
  accessible_ = false;
}

void SvcPlayerDataBase::LoadData() {
  OnPlayerDataUpdating();
  if (activeRequest_) {
    activeRequest_->Retry();
    return;
  }
  activeRequest_ = CreateRequest();
  activeLoadAwaited_ = loadAwaited_;
  // Stays set until the load ends. If `CreateRequest` returned null, this is what makes the next
  // fixed step try again.
  dirty_ = true;
}

void SvcPlayerDataBase::ClearData() {
  dirty_ = false;
  available_ = false;
  Expire();
  CancelActiveRequest();
  OnPlayerDataCleared();
}

void SvcPlayerDataBase::CancelActiveRequest() {
  // The member is emptied before `Cancel` runs, so an answer given during the cancelling is
  // ignored too.
  if (const auto request = TakeActiveRequest()) request->Cancel();
}

RequestPtr SvcPlayerDataBase::TakeActiveRequest() {
  activeLoadAwaited_ = false;
  // Hides only a spinner that `AwaitLoad` showed, and only once.
  if (std::exchange(waitSpinner_, false)) {
    if (auto* shell = Wiring::Find<IDataServiceShell>()) shell->HideSpinner(GetTypeName());
  }
  return std::exchange(activeRequest_, nullptr);
}

void SvcPlayerDataBase::OnFixedUpdate() {
  // The check for a pending request matters because `dirty_` is true throughout a load; without
  // it, each step would send the request again.
  if (!Updatable() || !accessible_ || activeRequest_) return;
  if (dirty_ || IsRefreshTimePassed()) LoadData();
}

bool SvcPlayerDataBase::IsRefreshTimePassed() const {
  // With a last success at 1000 and a limit of 60, time 1060 is still fresh and 1061 is not. A
  // last success of `kNever` makes the age hugely negative, so it never passes.
  return DateTimeUtils::UnixTimeFromUtcNowSeconds() - lastGoodResultTime_ > ExpirationTime();
}

void SvcPlayerDataBase::FireDataChanged() {
  dirty_ = true;
  OnPlayerDataChanged();
}

// Records the outcome without raising `OnPlayerDataUpdated`, whereas `OnErrorConfig` raises the
// failure event itself.
bool SvcPlayerDataBase::OnSuccessConfig() {
  if (!TakeActiveRequest()) return false;
  dirty_ = false;
  available_ = true;
  lastGoodResultTime_ = DateTimeUtils::UnixTimeFromUtcNowSeconds();
  return true;
}

bool SvcPlayerDataBase::OnErrorConfig(const dto::ErrorResponseDto& error) {
  if (!TakeActiveRequest()) return false;
  // Left set, it would start a new load at the next fixed step.
  dirty_ = false;
  available_ = false;
  onPlayerDataFailed();
  LogWarning("update failed {0} - {1}", error.code, error.message);
  return true;
}

void SvcPlayerDataBase::OnDefaultRetryError(const std::shared_ptr<dto::ErrorResponseDto>& error) {
  if (OnErrorConfig(*error)) RetryLater();
}

void SvcPlayerDataBase::RetryLater() {
  const auto& config = SvcConfigManager::Instance();
  const double delay = Random::Range(config.DefaultRetryMinValue(), config.DefaultRetryMaxValue());
  // Otherwise the data's age would start a load at the next fixed step, ahead of the retry.
  lastGoodResultTime_ = kNever;
  LogError("Update error, retry in {0} sec", delay);
  // Keeps at most one retry scheduled.
  retry_.Stop();
  retry_ = CallAfter(this, delay, [this] { LoadData(); });
}

void SvcPlayerDataBase::AwaitLoad(std::function<void()> onUpdated, std::function<void()> onFailed) {
  // Both handlers end with their owner, so the first to run silences the other.
  auto* waiter = new QObject(this);
  const auto once = [waiter](std::function<void()> callback) {
    return [waiter, callback = std::move(callback)] {
      // Comes before the callback, so that events raised from within it cannot answer this waiter
      // again.
      MarkDead(waiter);
      if (callback) callback();
    };
  };
  OnPlayerDataUpdated.Add(waiter, once(std::move(onUpdated)));
  onPlayerDataFailed.Add(waiter, once(std::move(onFailed)));
  if (!activeRequest_) {
    // True only while `LoadData` runs, where `CreateRequest` can ask for it and
    // `activeLoadAwaited_` takes a copy for the life of the request.
    const QScopedValueRollback awaited(loadAwaited_, true);
    return LoadData();
  }
  // A reload in the background shows nothing, but now someone waits on it.
  if (std::exchange(activeLoadAwaited_, true) || !SpinsWhileAwaited()) return;
  // Tells `TakeActiveRequest` to hide the spinner however the load ends. Later callers return
  // above, since the load already counts as awaited.
  waitSpinner_ = true;
  if (auto* shell = Wiring::Find<IDataServiceShell>()) shell->ShowSpinner(GetTypeName());
}

}  // namespace tavlin
