#include <gmock/gmock.h>

#include "support/app.h"

namespace tavlin::test {
namespace {

TEST(Login, WarnsANewGuest) {
  App app;
  app.WaitForLevel("Login");
  app.Advance(1);
  app.Screenshot("login");
  app.Click("guest");
  app.WaitForPopup("AlertGuestPopup");
  app.Advance(0.5);
  app.Screenshot("login_guest_warning");
  app.Click("AlertGuestPopup/google");
  app.Advance(1);
  app.Screenshot("login_account_chooser");
  app.Back();
  app.Settle();
  EXPECT_EQ(app.Level(), "Login");
}

}  // namespace

}  // namespace tavlin::test
