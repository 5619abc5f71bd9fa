#pragma once

#include <QString>

namespace tavlin {

/// A failure that analytics hear of, by its member name.
enum class TrackingErrorCode { ERROR_SHOP_GET_PRODUCT_LIST = 0, ERROR_LEAGUE_COLOR = 3 };

inline QString ToString(TrackingErrorCode code) {
  return code == TrackingErrorCode::ERROR_LEAGUE_COLOR ? "ERROR_LEAGUE_COLOR"
                                                       : "ERROR_SHOP_GET_PRODUCT_LIST";
}

}  // namespace tavlin
