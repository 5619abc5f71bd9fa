/*
 * Builds the waits before the next load from timers, with Switch dropping a running timer when a
 * newer event comes.
 */
#include "ads/contracts/reload_triggers.h"

#include "engine/streams/operators.h"
#include "engine/streams/sources.h"

namespace tavlin::ReloadTriggers {
namespace {

constexpr double kPauseAfterEnd = 2;
constexpr int kShortestBackOff = 1;
constexpr int kLongestBackOff = 64;

}  // namespace

Stream<Unit> AfterEnd(const Stream<Unit>& ended) {
  return Streams::Switch(ended, [](Unit) { return Streams::Timer(kPauseAfterEnd); });
}

Stream<Unit> AfterLoadFailure(const Stream<Unit>& failed, const Stream<Unit>& loaded) {
  return Stream<Unit>([=](const Observer<Unit>& observer) {
    // Made per subscriber, so each has its own back-off, and held by pointer because both handlers
    // below change it.
    const auto wait = std::make_shared<int>(kShortestBackOff);
    loaded.Subscribe(observer.Upstream<Unit>([wait](Unit) { *wait = kShortestBackOff; }));
    Streams::Switch(failed, [wait](Unit) {
      // The exchange returns the present wait and stores its double: 1, 2, 4, 8, 16, 32, 64, after
      // which min(128, 64) keeps it at 64.
      return Streams::Timer(std::exchange(*wait, std::min(*wait * 2, kLongestBackOff)));
    }).Subscribe(observer);
  });
}

}  // namespace tavlin::ReloadTriggers
