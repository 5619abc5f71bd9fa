#pragma once

#include <QString>

#include <array>

#include "local_server/messages.h"

namespace tavlin::server {

/// A language in which the server writes what players read: the names of bets, cities and of
/// those who are nobody's account. Player names are the same for everybody.
enum class Tongue { kEnglish, kFrench, kItalian, kSpanish, kGerman, kPortuguese };

inline constexpr size_t kTongues = 6;

/// One text in each tongue, in the order of `Tongue`.
using Wording = std::array<const char*, kTongues>;

/// The tongue of a locale ("pt_BR"), a language tag ("de-CH") or an Accept-Language list
/// ("fr-CA, fr;q=0.9, en;q=0.5"): the first that the server writes, and English for none.
Tongue TongueOf(QStringView languages);

/// The tongue that the request asks for in its Accept-Language header.
Tongue TongueOf(const Request& request);

inline QString In(Tongue tongue, const Wording& wording) {
  return QString::fromUtf8(wording[static_cast<size_t>(tongue)]);
}

}  // namespace tavlin::server
