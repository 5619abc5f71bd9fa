#pragma once

#include <QString>

#include <functional>
#include <memory>

#include "protocol/dto/dto_fwd.h"

namespace tavlin {

/// The two callbacks of a server operation. Neither argument is ever null, and both can be kept.
template <typename T>
using OnSuccess = std::function<void(const std::shared_ptr<T>& response)>;
using OnServiceError = std::function<void(const std::shared_ptr<dto::ErrorResponseDto>& error)>;

/// A request that was sent to the game server. Letting go of it does not cancel it.
class IRequest {
 public:
  virtual ~IRequest() = default;

  /// The operation's path, such as "/play/word2".
  virtual QString Service() const = 0;
  /// Ends the request without a callback. Does nothing once it has ended.
  virtual void Cancel() = 0;
  /// Sends it again, even after it has ended, in place of any transfer still in flight. Does
  /// nothing from within the request's own callbacks.
  virtual void Retry() = 0;
};

using RequestPtr = std::shared_ptr<IRequest>;

}  // namespace tavlin
