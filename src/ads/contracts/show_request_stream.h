#pragma once

#include "ads/contracts/show_records.h"
#include "engine/streams/subject.h"

namespace tavlin {

/// The show requests of one ad format. Each subscriber numbers them from 0 for itself; all of them
/// subscribe before the first show, and so agree. Copies are the same stream.
template <typename Request>
class ShowRequestStream : public Stream<Request> {
 public:
  ShowRequestStream() : ShowRequestStream(Subject<Request>()) {}

  /// The request's `HasValue` and `Id` are filled in on the way.
  void OnNext(const Request& request) const { subject_.OnNext(request); }
  void OnError(std::exception_ptr error) const { subject_.OnError(std::move(error)); }
  void OnCompleted() const { subject_.OnCompleted(); }

 private:
  explicit ShowRequestStream(Subject<Request> subject)
      : Stream<Request>([subject](const Observer<Request>& observer) {
          subject.Subscribe(
              observer.template Upstream<Request>([observer, next_id = 0](Request request) mutable {
                request.HasValue = true;
                request.Id = next_id++;
                observer.OnNext(request);
              }));
        }),
        subject_(subject) {}

  Subject<Request> subject_;
};

using IShowRewardedStream = Stream<RewardedRequest>;
using IShowInterstitialStream = Stream<InterstitialRequest>;
using ShowRewardedStream = ShowRequestStream<RewardedRequest>;
using ShowInterstitialStream = ShowRequestStream<InterstitialRequest>;

}  // namespace tavlin
