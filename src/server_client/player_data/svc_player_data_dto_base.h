#pragma once

#include "foundation/services/svc.h"
#include "protocol/dto/values.h"
#include "server_client/player_data/svc_player_data_base.h"

namespace tavlin {

/// The singleton service `T` that holds one reply `D` for the logged-in player. All it must add is
/// the request:
///
///     RequestPtr SvcPlayerStats::CreateRequest() {
///       return SvcNetworkServices::GetUserStats(StoreReply(), RetryOnError());
///     }
template <typename T, typename D>
class SvcPlayerDataDtoBase : public Svc<T, SvcPlayerDataBase> {
 public:
  /// Null until the first load succeeds and after a clear. A failed load leaves it as it was.
  const dto::Ref<D>& Data() const { return playerDataDto_; }

  /// Hands over the data at once when it is available, else after the next load. The service
  /// outlives its callers, so tie the callbacks to their owner with `Weak`.
  void GetDataNowOrLater(OnSuccess<D> onDataReady, std::function<void()> onFailed = {},
                         bool forceRefresh = false) {
    auto handOver = [this, onDataReady = std::move(onDataReady)] {
      // A copy, since the callback may clear the service.
      onDataReady(dto::Ref<D>(playerDataDto_));
    };
    if (!forceRefresh && this->IsAvailable()) {
      handOver();
    } else {
      this->AwaitLoad(std::move(handOver), std::move(onFailed));
    }
  }

 protected:
  /// The usual two callbacks of the load request.
  auto StoreReply() { return Weak(this, &SvcPlayerDataDtoBase::OnDataDtoLoaded); }
  auto RetryOnError() { return Weak(this, &SvcPlayerDataDtoBase::OnDefaultRetryError); }

  void OnDataDtoLoaded(const std::shared_ptr<D>& reply) {
    if (!this->OnSuccessConfig()) return;
    playerDataDto_ = reply;
    OnDataUpdated();
  }

  /// An override works on the new reply and then calls this.
  virtual void OnDataUpdated() { this->OnPlayerDataUpdated(); }

  void ClearData() override {
    playerDataDto_ = nullptr;
    SvcPlayerDataBase::ClearData();
  }

 private:
  dto::Ref<D> playerDataDto_;
};

}  // namespace tavlin
