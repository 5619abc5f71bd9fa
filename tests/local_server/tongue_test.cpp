/*
 * Checks how the server picks its language from the Accept-Language header of a request, through a
 * table of header values and, at the end, a request without headers.
 */
#include "local_server/world/tongue.h"

#include <gtest/gtest.h>

namespace tavlin::test {
namespace {

using server::Tongue;

TEST(Tongue, IsTheFirstLanguageAskedForThatTheServerWrites) {
  // In the fifth row q=0 rules Spanish out, so German wins although it comes second.
  const std::pair<QByteArray, Tongue> kCases[]{
      {"de-DE", Tongue::kGerman},
      {"pt_BR", Tongue::kPortuguese},
      {"FR", Tongue::kFrench},
      {"ja-JP, it;q=0.8, en;q=0.5", Tongue::kItalian},
      {"es;q=0, de-AT;q=0.7", Tongue::kGerman},
      {" en-GB ", Tongue::kEnglish},
      {"*", Tongue::kEnglish},
      {"ja", Tongue::kEnglish},
      {"", Tongue::kEnglish},
  };
  for (const auto& [header, tongue] : kCases) {
    server::Request request{.headers = {{"accept-language", header}}};
    EXPECT_EQ(server::TongueOf(request), tongue) << header.toStdString();
  }
  EXPECT_EQ(server::TongueOf(server::Request{}), Tongue::kEnglish);
}

}  // namespace
}  // namespace tavlin::test
