/*
 * Maps a notification and the general success reply to element ids.
 */
#include "protocol/dto/acknowledgement.h"

#include "protocol/pruvel/describe.h"

namespace tavlin::dto {

using pruvel::Nested;
using pruvel::Root;

// Without a root id this type can only lie inside another object; Encode and deserialize refuse it
// as a message.
constinit const Schema FacebookNotificationDto::kSchema =
    Nested<FacebookNotificationDto>("FacebookNotificationDto", [](auto& o, auto field) {
      field(1, o.recipient);
      field(2, o.message);
      field(3, o.data);
    });

constinit const Schema DefaultResponseDto::kSchema =
    Root<DefaultResponseDto>("DefaultResponseDto", 498192637, [](auto& o, auto field) {
      field(1, o.success);
      field(2, o.actions);
    });

}  // namespace tavlin::dto
