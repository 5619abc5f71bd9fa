/*
 * Builds log lines from the server's error responses and maps its game types to the program's own.
 * The long form extends the short one, and the pointer overloads check for null before they
 * forward.
 */
#include "foundation/utils/extension_utils.h"

#include "foundation/utils/enum_utils.h"
#include "protocol/dto/error.h"
#include "protocol/dto/game_info.h"

namespace tavlin::ExtensionUtils {

QString ToLogString(const dto::ErrorResponseDto& error) {
  return ToShortLogString(error) + '\n' + error.stacktrace;
}

QString ToShortLogString(const dto::ErrorResponseDto& error) {
  // An error without data leaves the parentheses in the line empty.
  const QString data_type = error.data ? "tavlin::dto::" + error.data.TypeName() : QString();
  return Format("response error [{0}]: ({1}) {2}", error.code, data_type, error.message);
}

QString ToLogString(const dto::ErrorResponseDto* error) {
  return error ? ToLogString(*error) : QString();
}

QString ToShortLogString(const dto::ErrorResponseDto* error) {
  return error ? ToShortLogString(*error) : QString();
}

GameType ToGameType(dto::GameTypeDto type) {
  return EnumUtils::ParseEnum(ToText(type), GameType::RANDOM);
}

}  // namespace tavlin::ExtensionUtils
