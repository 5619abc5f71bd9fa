/*
 * Chooses a form's encoding; a binary part overrides even kUrlEncoded.
 */
#include "platform/http/http_message.h"

#include <algorithm>

namespace tavlin {

bool HttpForm::IsMultipart() const {
  constexpr qsizetype kLongestUrlEncodedField = 256;
  if (binary_part || kind == Kind::kMultipart) return true;
  // Counts UTF-16 units: 256 stays URL-encoded, 257 does not.
  return kind == Kind::kAutomatic && std::ranges::any_of(fields, [](const auto& field) {
           return field.second.size() > kLongestUrlEncodedField;
         });
}

}  // namespace tavlin
