/*
 * Checks that GuestNumber yields the digits of a generated guest name, and nothing for names that
 * merely resemble one.
 */
#include "protocol/guest_name.h"

#include <gtest/gtest.h>

#include "support/printers.h"

namespace tavlin::test {
namespace {

TEST(GuestName, IsAGuestWordAndFourDigitsInAnyLanguage) {
  // The word must match exactly, accent and capital included, and start the name. The four digits
  // must be ASCII and not begin with 0, so "Gast 0999" is refused.
  const std::pair<QString, std::optional<QString>> kNames[]{
      {"Guest 3753", "3753"},          {"Invité 1000", "1000"},
      {"Convidado 9999", "9999"},      {"Gast 0999", std::nullopt},
      {"Guest 37531", std::nullopt},   {"Guest 375", std::nullopt},
      {"Guest 37a3", std::nullopt},    {"Guest \u0663\u0667\u0665\u0663", std::nullopt},
      {"guest 3753", std::nullopt},    {"Guests 3753", std::nullopt},
      {"My Guest 3753", std::nullopt}, {"Invite 3753", std::nullopt},
      {"Alex", std::nullopt},          {"", std::nullopt},
  };
  for (const auto& [name, number] : kNames) EXPECT_EQ(GuestNumber(name), number) << name;
  // Fills each known form with a number, so a newly added language is tested too.
  for (const char* form : kGuestNames) {
    EXPECT_EQ(GuestNumber(QString::fromUtf8(form).arg(4321)), "4321") << form;
  }
}

}  // namespace
}  // namespace tavlin::test
