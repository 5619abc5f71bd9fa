#pragma once

#include "engine/core/log.h"
#include "engine/streams/operators.h"

/// Ties an adapter's results to the latest show request. Both ways let only the first result of a
/// request through, and drop results that come before any request.
namespace tavlin::StreamHelper {

/// Warns of each further result of a request, calling it a `result_name`.
template <typename Request, typename Result>
auto GetRequestResultStream(const Stream<Request>& requests, const Stream<Result>& results,
                            const QString& result_name) {
  using Pair = std::pair<Request, Result>;
  return Streams::Switch(requests, [=](const Request& request) {
    return Stream<Pair>([=](const Observer<Pair>& observer) {
      results.Subscribe(observer.template Upstream<Result>(
          [=, last = std::optional<Result>()](const Result& result) mutable {
            const auto previous = std::exchange(last, result);
            if (!previous) return observer.OnNext({request, result});
            Log::Warning("Multiple {0} callback for a request {1} => {2}, last result: {3}",
                         result_name, request, result, *previous);
          }));
    });
  });
}

/// Ignores the further results without a word.
template <typename Request, typename Result>
auto GetRequestResultStreamB(const Stream<Request>& requests, const Stream<Result>& results) {
  return Streams::Switch(requests, [results](const Request& request) {
    return Streams::Select(Streams::First(results),
                           [request](const Result& result) { return std::pair(request, result); });
  });
}

}  // namespace tavlin::StreamHelper
