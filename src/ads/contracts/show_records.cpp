/*
 * Makes impression ids, joins show requests with the adapter's records into the results that the
 * game receives, and renders them as text. In a result, the placement, hash and reward come from
 * the request, while the ad unit and the network's details come from the adapter. Results without
 * a request are built from an empty one, so both cases take the same path.
 */
#include "ads/contracts/show_records.h"

#include "engine/core/random.h"

namespace tavlin {

QString NewImpressionId() { return Random::Guid().toString(QUuid::WithoutBraces); }

QString Reward::ToString() const { return TextForm({{"Amount", Amount}, {"Type", Type}}); }

QString RewardedRequest::ToString() const {
  return TextForm({{"HasValue", HasValue},
                   {"Placement", Placement},
                   {"Reward", Reward},
                   {"Id", Id},
                   {"Hash", Hash}});
}

// The values are matched to the fields by position. Placement and Hash are both strings, so
// swapping them, here or in the struct, would still compile.
RewardedInfo RewardedInfo::Build(const RewardedRequest& request, const AdRewardedInfo& info) {
  return {info.AdUnit,    request.Placement, request.Hash,
          request.Reward, info.AdInfo,       info.WaterfallInfo};
}

// For loaded ads: placement and hash are empty, and the reward keeps its default amount of 0.
RewardedInfo RewardedInfo::Build(const AdRewardedInfo& info) {
  return Build({.Placement = "", .Hash = ""}, info);
}

QString RewardedInfo::ToString() const {
  return TextForm({{"AdUnit", AdUnit},
                   {"Placement", Placement},
                   {"Hash", Hash},
                   {"Reward", Reward},
                   {"AdInfo", AdInfo},
                   {"WaterfallInfo", WaterfallInfo}});
}

QString RewardedError::ToString() const { return TextForm({{"AdInfo", AdInfo}, {"Error", Error}}); }

QString InterstitialRequest::ToString() const {
  return TextForm({{"HasValue", HasValue}, {"Placement", Placement}, {"Id", Id}, {"Hash", Hash}});
}

InterstitialInfo InterstitialInfo::Build(const InterstitialRequest& request,
                                         const AdInterstitialInfo& info,
                                         const std::optional<AdInterstitialError>& error) {
  // ErrorInfo is not listed and so starts with HasValue false.
  InterstitialInfo built{info.AdUnit, request.Placement, request.Hash, info.AdInfo,
                         info.WaterfallInfo};
  // A failure with code 3 becomes {true, its text, 3}; the adapter's ErrorInfo and CodeString are
  // not carried over.
  if (error) built.ErrorInfo = {true, error->Error, error->Code};
  return built;
}

InterstitialInfo InterstitialInfo::Build(const AdInterstitialInfo& info,
                                         const std::optional<AdInterstitialError>& error) {
  return Build(InterstitialRequest{.Placement = "", .Hash = ""}, info, error);
}

// Hash is left out of this text, unlike in that of RewardedInfo.
QString InterstitialInfo::ToString() const {
  return TextForm({{"AdUnit", AdUnit},
                   {"Placement", Placement},
                   {"AdInfo", AdInfo},
                   {"WaterfallInfo", WaterfallInfo},
                   {"ErrorInfo", ErrorInfo}});
}

InterstitialError InterstitialError::Build(const InterstitialRequest& request,
                                           const AdInterstitialError& error) {
  // The error is not passed to the inner Build, so AdInfo.ErrorInfo stays without a value and the
  // text is found only in Error.
  return {InterstitialInfo::Build(request, error.AdInfo), error.Error};
}

QString InterstitialError::ToString() const {
  return TextForm({{"AdInfo", AdInfo}, {"Error", Error}});
}

}  // namespace tavlin
