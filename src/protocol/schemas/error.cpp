/*
 * Describes the error reply and the detail objects for particular failures, which have no root id
 * and so cannot be messages themselves.
 */
#include "protocol/dto/error.h"

#include "protocol/pruvel/describe.h"

namespace tavlin::dto {

using pruvel::Nested;
using pruvel::Root;

// Two names let WriteField accept the values 0 and 1; any further enumerator needs a name here, or
// writing it throws.
Names NamesOf(AuthenticationTypeErrorDto) {
  static constexpr const char* kNames[] = {"APPLE", "GOOGLE"};
  return kNames;
}

constinit const Schema FacebookErrorDataDto::kSchema =
    Nested<FacebookErrorDataDto>("FacebookErrorDataDto", [](auto& o, auto field) {
      field(1, o.type);
      field(2, o.message);
    });

constinit const Schema GameCanceledErrorDataDto::kSchema = Nested<GameCanceledErrorDataDto>(
    "GameCanceledErrorDataDto", [](auto& o, auto field) { field(1, o.opponent); });

// The ids match FacebookErrorDataDto, so the body alone does not reveal which of the two classes
// it is.
constinit const Schema AuthenticationErrorDataDto::kSchema =
    Nested<AuthenticationErrorDataDto>("AuthenticationErrorDataDto", [](auto& o, auto field) {
      field(1, o.type);
      field(2, o.message);
    });

constinit const Schema ErrorResponseDto::kSchema =
    Root<ErrorResponseDto>("ErrorResponseDto", 238947030, [](auto& o, auto field) {
      field(1, o.data);
      field(2, o.message);
      field(3, o.stacktrace);
      field(4, o.code);
    });

}  // namespace tavlin::dto
