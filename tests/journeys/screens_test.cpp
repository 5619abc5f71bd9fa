#include <gmock/gmock.h>

#include "engine/scene/rect_transform.h"
#include "shell/app_root/tavlin_app_root.h"
#include "support/bet_steps.h"
#include "support/home_steps.h"

namespace tavlin::test {
namespace {

QPointF Middle(App& app, const QString& name) { return WorldRect(app.WaitFor(name)).center(); }

TEST(Screens, AScreenOpensOnceHoweverFastTheButtonsAreClicked) {
  App app({.scenario = "returning"});
  ArriveHome(app);
  OpenNewGame(app);
  app.Settle();
  const QPointF random = Middle(app, "versusRandom");
  const QPointF friend_code = Middle(app, "friendCode");
  app.Click(random);
  app.Click(random);
  app.Click(friend_code);
  app.WaitForLevel("BetChoiceV2");
  app.Settle();
  EXPECT_EQ(app.Level(), "BetChoiceV2");

  for (const char* back_to : {"PreBetChoice", "Home"}) {
    app.Back();
    app.WaitForLevel(back_to);
    app.Settle();
  }
  EXPECT_TRUE(TavlinAppRoot::Root()->GetPreviousLevelName().isNull());
}

}  // namespace
}  // namespace tavlin::test
