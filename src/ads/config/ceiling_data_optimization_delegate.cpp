/*
 * Carries each paid impression from the SDK's event to the serial worker, which adds it to the
 * unit's history and posts the new ceiling to the main thread. The same worker writes the
 * histories to the file from time to time. Impressions handled before Load has filled the cache
 * are not counted.
 */
#include "ads/config/ceiling_data_optimization_delegate.h"

#include "engine/core/clock.h"
#include "engine/core/tasks.h"
#include "engine/core/wiring.h"
#include "platform/storage/data_folder.h"

namespace tavlin {

// The workers' tasks point at this object.
CeilingDataOptimizationDelegate::~CeilingDataOptimizationDelegate() { WaitForWorkers(); }

void CeilingDataOptimizationDelegate::InitializeAds() {
  // Created before the listeners are attached, since their tasks use it on the worker.
  serialization_.emplace(Wiring::Get<IDataFolder>().Path());
  sdk_.OnInitialized.Add(this, [this] { RunOnWorker(Worker::kSerial, [this] { Load(); }); });

  const auto count_as = [this](AdType type) {
    return [this, type](const QString& ad_unit, const Mediation::Ad& ad) {
      RunOnWorker(Worker::kSerial, [this, type, ad_unit, revenue = ad.revenue] {
        CountImpression(type, ad_unit, revenue);
      });
    };
  };
  sdk_.RewardedVideos().OnRevenuePaid.Add(this, count_as(AdType::Rewarded));
  sdk_.Interstitials().OnRevenuePaid.Add(this, count_as(AdType::Interstitial));
}

void CeilingDataOptimizationDelegate::Load() {
  // Read before the locks are taken, so neither is held during file access.
  CeilingDataMap stored = serialization_->DeserializeFromFile();
  const std::scoped_lock lock(last_time_saved_mutex_, cache_mutex_);
  cache_ = std::move(stored);
  // Replaces the initial maximum, so saving becomes possible and the first save falls due more
  // than 20 seconds from now.
  last_time_saved_ = Time::UnixMicroseconds();
  for (const auto& [ad_unit, data] : *cache_) SetCeiling(ad_unit, data);
}

void CeilingDataOptimizationDelegate::CountImpression(AdType type, const QString& ad_unit,
                                                      double revenue) {
  {
    const std::scoped_lock lock(cache_mutex_);
    if (!cache_) return;
    // The type matters only for a new entry; an existing one keeps its own.
    CeilingData& data = cache_->try_emplace(ad_unit, CeilingData{type}).first->second;
    data.AddImpression(CeilingDataSerialization::Storable(revenue), settings_);
    SetCeiling(ad_unit, data);
  }
  // Called after cache_mutex_ is released, because a save takes last_time_saved_mutex_ first and
  // then locks the cache itself.
  SaveWhenDue();
}

void CeilingDataOptimizationDelegate::SetCeiling(const QString& ad_unit, const CeilingData& data) {
  const auto ceiling = data.Ceiling(settings_);
  if (!ceiling) return;
  PostToMainThread(Weak(this, [this, type = data.AdType, ad_unit, value = *ceiling] {
    // Whatever is not an interstitial is a rewarded video here: Ceiling gives nothing for banners
    // and MRecs and throws for other types.
    auto& ads = type == AdType::Interstitial ? sdk_.Interstitials() : sdk_.RewardedVideos();
    ads.SetExtraParameter(ad_unit, AdCeilingKey, value);
  }));
}

void CeilingDataOptimizationDelegate::SaveWhenDue() {
  const std::scoped_lock saving(last_time_saved_mutex_);
  const qint64 now = Time::UnixMicroseconds();
  if (now - last_time_saved_ <= SaveEveryDelay) return;
  // Moved on before writing, so a failed write also waits for the next interval.
  last_time_saved_ = now;

  std::unique_lock reading(cache_mutex_);
  // Only the copy is made under the cache lock; the slow write works on the snapshot.
  const CeilingDataMap snapshot = *cache_;
  reading.unlock();
  serialization_->SerializeToFile(snapshot);
}

}  // namespace tavlin
