#pragma once

#include <functional>
#include <limits>
#include <memory>

#include "engine/core/event.h"
#include "engine/core/routine.h"
#include "foundation/services/svc_base.h"
#include "server_client/network/i_request.h"

namespace tavlin {

class ILoginSource;
class Player;

/// The life of a reply that belongs to the logged-in player: loaded at login, loaded again when it
/// is old or was edited locally, retried after a failure and dropped at logout. Services derive
/// from `SvcPlayerDataDtoBase`, which adds the reply itself.
class SvcPlayerDataBase : public SvcBase {
 public:
  /// A service that is never bound never counts as logged in, and loads only when it is asked to.
  void Init(ILoginSource& auth);

  /// A player is logged in and the last load succeeded.
  bool IsAvailable() const { return accessible_ && available_; }
  bool HasActiveRequest() const { return activeRequest_ != nullptr; }

  /// Starts a load, logged in or not, or sends the pending one again.
  virtual void LoadData();

  void OnFixedUpdate() override;

  Event<> OnPlayerDataCleared;
  /// A load was started or sent again.
  Event<> OnPlayerDataUpdating;
  /// A reply was stored.
  Event<> OnPlayerDataUpdated;
  Event<> onPlayerDataFailed;
  /// The data was edited locally.
  Event<> OnPlayerDataChanged;

 protected:
  using SvcBase::SvcBase;

  /// Sends the load request. Without one, the next fixed step tries again.
  virtual RequestPtr CreateRequest() = 0;
  /// The age in seconds beyond which the data is loaded again.
  virtual double ExpirationTime() const { return kNever; }
  /// Whether the fixed step may load on its own.
  virtual bool Updatable() const { return true; }
  /// Whether the reply holds names that the server writes in the player's language, so that a
  /// switch of language loads it again.
  virtual bool IsWordedByServer() const { return false; }
  virtual void OnLoggedIn(const Player& player);
  virtual void OnLoggedOut();
  /// A retry that is already scheduled stays so.
  virtual void ClearData();

  /// Announces a local edit, which the server's copy replaces at the next fixed step.
  void FireDataChanged();
  /// Makes the next fixed step load the data.
  void SetDirty() { dirty_ = true; }
  /// Makes the data count as too old until a load succeeds.
  void Expire() { lastGoodResultTime_ = 0; }
  bool IsRefreshTimePassed() const;
  void CancelActiveRequest();

  /// These two end the pending load. False when there is none: the answer is then to be ignored.
  bool OnSuccessConfig();
  bool OnErrorConfig(const dto::ErrorResponseDto& error);
  void OnDefaultRetryError(const std::shared_ptr<dto::ErrorResponseDto>& error);
  void RetryLater();

  /// Calls one of the two when the next load ends, and starts that load unless it is pending.
  void AwaitLoad(std::function<void()> onUpdated, std::function<void()> onFailed);
  /// Within `CreateRequest`: whether a caller of `AwaitLoad` waits for this load, rather than it
  /// being one of the service's own reloads in the background.
  bool IsLoadAwaited() const { return loadAwaited_; }
  /// Whether the service shows the spinner for a load that a caller waits on, which then holds it
  /// also when the caller comes while a reload in the background is under way.
  virtual bool SpinsWhileAwaited() const { return false; }

 private:
  static constexpr double kNever = std::numeric_limits<double>::max();

  /// Ends the pending load, and the spinner that a caller came to wait on.
  RequestPtr TakeActiveRequest();

  bool accessible_ = false;
  bool available_ = false;
  bool dirty_ = false;
  bool loadAwaited_ = false;
  /// Someone waits on the pending load.
  bool activeLoadAwaited_ = false;
  /// The spinner shown for those who came to wait while the load ran in the background.
  bool waitSpinner_ = false;
  /// Unix seconds.
  double lastGoodResultTime_ = 0;
  RequestPtr activeRequest_;
  RoutineHandle retry_;
};

}  // namespace tavlin
