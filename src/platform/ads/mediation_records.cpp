/*
 * Turns ad error codes into readable text.
 */
#include "platform/ads/mediation_records.h"

namespace tavlin::Mediation {

QString ToString(ErrorCode code) {
  switch (code) {
    case ErrorCode::Unspecified:
      return "Unspecified";
    case ErrorCode::AdNotReady:
      return "AdNotReady";
    case ErrorCode::ScreenBusy:
      return "ScreenBusy";
    case ErrorCode::DisplayFailed:
      return "DisplayFailed";
    case ErrorCode::NoFill:
      return "NoFill";
  }
  // A value outside the enum matches no case and ends up here, so 500 becomes "500".
  return QString::number(static_cast<int>(code));
}

}  // namespace tavlin::Mediation
