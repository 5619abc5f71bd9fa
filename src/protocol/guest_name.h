#pragma once

#include <QString>

#include <array>
#include <optional>

namespace tavlin {

/// What a guest who gives no name is called: a word and a number, "Guest 3753", in the language
/// of the sign-up. Nobody chose such a name, so it is written in each reader's language, as the
/// computer's is. Its forms, in the order English, French, Italian, Spanish, German, Portuguese.
inline constexpr std::array<const char*, 6> kGuestNames{"Guest %1",    "Invité %1", "Ospite %1",
                                                        "Invitado %1", "Gast %1",   "Convidado %1"};

/// The number of a guest's name in any of its forms; nothing for a name that somebody chose.
std::optional<QString> GuestNumber(QStringView name);

}  // namespace tavlin
