#pragma once

// The reply of operations that have no result, and the actions that it can ask for.

#include "protocol/dto/values.h"

namespace tavlin::dto {

struct FacebookNotificationDto {
  QString recipient;
  QString message;
  QString data;
  static const Schema kSchema;
};

struct DefaultResponseDto {
  bool success = false;
  List<ActionDto> actions;
  static const Schema kSchema;
};

/// The replies that can ask for actions.
template <class T>
concept ActionAwareDto = AnyOf<T, DefaultResponseDto, GameResignResponseDto, NudgeResponseDto>;

}  // namespace tavlin::dto
