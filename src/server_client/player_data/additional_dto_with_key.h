#pragma once

#include <QHash>

#include <memory>
#include <utility>

#include "engine/core/weak.h"
#include "server_client/network/i_request.h"

namespace tavlin {

/// Further replies `A` of a data service, fetched and cached by key: one for each league, say.
/// Failures are neither cached nor retried.
template <typename K, typename A>
class AdditionalDtoWithKey : public QObject {
 public:
  /// Replaces a pending request for the key, whose caller is then never answered. Either callback
  /// may be empty.
  void GetDataNowOrLater(const K& key, OnSuccess<A> onReady, OnServiceError onFailed = {}) {
    if (const std::shared_ptr<A> cached = responses_.value(key)) {
      if (onReady) onReady(cached);
      return;
    }
    if (const auto earlier = requests_.take(key)) earlier->Cancel();

    auto onReply = [this, key, onReady = std::move(onReady)](const std::shared_ptr<A>& reply) {
      requests_.remove(key);
      if (reply && IsCacheable(*reply)) responses_.insert(key, reply);
      if (onReady) onReady(reply);
    };
    auto onError = [this, key, onFailed = std::move(onFailed)](const auto& error) {
      requests_.remove(key);
      if (onFailed) onFailed(error);
    };
    requests_.insert(
        key, CreateRequest(key, Weak(this, std::move(onReply)), Weak(this, std::move(onError))));
  }

  /// Cancels the pending requests and empties the cache.
  void Clear() {
    for (const auto& request : std::exchange(requests_, {})) {
      if (request) request->Cancel();
    }
    responses_.clear();
  }

 protected:
  virtual RequestPtr CreateRequest(const K& key, OnSuccess<A> onReady, OnServiceError onFailed) = 0;
  virtual bool IsCacheable(const A& /*reply*/) const { return true; }

 private:
  QHash<K, RequestPtr> requests_;
  QHash<K, std::shared_ptr<A>> responses_;
};

}  // namespace tavlin
