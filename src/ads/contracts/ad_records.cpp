/*
 * Renders ad records as text through TextForm and derives two values: a banner's height in pixels
 * and the format name of a paid impression. An ad or waterfall record without details prints only
 * its HasValue flag.
 */
#include "ads/contracts/ad_records.h"

#include "ads/contracts/ad_exception.h"
#include "platform/ads/screen_density.h"

namespace tavlin {

QString AdInfo::ToString() const {
  if (!HasValue) return TextForm({{"HasValue", false}});
  return TextForm({{"AdNetwork", AdNetwork},
                   {"NetworkPlacement", NetworkPlacement},
                   {"Placement", Placement},
                   {"CreativeIdentifier", CreativeIdentifier}});
}

QString WaterfallInfo::ToString() const {
  if (!HasValue) return TextForm({{"HasValue", false}});
  return TextForm({{"Name", Name},
                   {"TestName", TestName},
                   {"FoundAd", FoundAd},
                   {"LatencyMillis", LatencyMillis},
                   {"Length", Length}});
}

// A missing height counts as 0 dp here, so ask HasHeight first to tell an unknown height from a
// real one.
int AdBannerInfo::HeightInPixel() const { return DpToPixels(HeightInDp(), ScreenDpi()); }

QString AdBannerInfo::ToString() const {
  return TextForm({{"AdUnit", AdUnit},
                   {"height", height},
                   {"WaterfallInfo", WaterfallInfo},
                   {"AdInfo", AdInfo}});
}

QString AppLovinRevenueInfo::AdFormat() const {
  // Before `::` the name AdType means the enumeration, not the field of the same name, while a
  // bare Banner is the string constant of this struct.
  switch (AdType) {
    case AdType::Banner:
      return Banner;
    case AdType::Interstitial:
      return Interstitial;
    case AdType::Rewarded:
      return Rewarded;
    case AdType::MRec:
      return MRec;
  }
  // Reached only by a value outside the enumeration: a cast 7 gives "Argument out of range: AdType
  // is 7".
  throw AdException::OutOfRange("AdType", AdType);
}

// Throws as AdFormat does when the type is unknown.
QString AppLovinRevenueInfo::ToString() const {
  return TextForm({{"AdUnit", AdUnit}, {"AdFormat", AdFormat()}}) + ',' +
         TextForm({{"NetworkName", NetworkName},
                   {"NetworkPlacement", NetworkPlacement},
                   {"Placement", Placement},
                   {"CreativeIdentifier", CreativeIdentifier},
                   {"Revenue", Revenue},
                   {"Precision", Precision}});
}

}  // namespace tavlin
