/*
 * Recognises a generated guest name by trying each language's form at its exact length.
 */
#include "protocol/guest_name.h"

#include <algorithm>

namespace tavlin {

std::optional<QString> GuestNumber(QStringView name) {
  constexpr int kDigits = 4;
  for (const char* form : kGuestNames) {
    // Drops "%1", so "Guest 3753" must be "Guest " plus four characters.
    const QString word = QString::fromUtf8(form).chopped(2);
    if (!name.startsWith(word) || name.size() != word.size() + kDigits) continue;
    const QStringView number = name.sliced(word.size());
    // Accepts 1000 to 9999 in ASCII digits; "Guest 0123" gives nothing.
    if (number.front() != u'0' &&
        std::ranges::all_of(number, [](QChar c) { return c >= u'0' && c <= u'9'; }))
      return number.toString();
  }
  return std::nullopt;
}

}  // namespace tavlin
