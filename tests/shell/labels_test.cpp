/*
 * Loads small scenes and reads their labels back to check how text keys become shown text. The
 * localising component writes into the object it sits on, follows the locale and logs errors when
 * it cannot do its work; the countdown relies on it for its text. Amounts are checked by direct
 * calls.
 */
#include <gmock/gmock.h>

#include "engine/ui/label.h"
#include "foundation/localization/locale_utils.h"
#include "foundation/model/app_context.h"
#include "shell/labels/label_key_constants.h"
#include "shell/labels/ui_localize.h"
#include "shell/labels/ui_localize_countdown.h"
#include "shell/shell_scene.h"

namespace tavlin::test {
namespace {

TEST(UiLocalize, FollowsTheLanguage) {
  ShellScene ui;
  const auto* label = GetComponent<Label>(ui.Load("Label { text: 'labelCoins'; UiLocalize {} }"));
  // Kept as a copy, because the label's text changes in place once the locale is switched.
  const QString english = label->text();
  EXPECT_EQ(english, LocaleUtils::Get("labelCoins"));

  AppContext::Instance().UserSettings().SetLocale("de_DE");
  EXPECT_EQ(label->text(), LocaleUtils::Get("labelCoins"));
  EXPECT_NE(label->text(), english);
}

TEST(UiLocalize, ShowsNothingWhenArgumentsAreMissing) {
  ShellScene ui;
  SceneObject* button = ui.Load("Button { objectName: 'b'; UiLocalize { key: 'Txt.Error.Code' } }");
  GetComponent<UiLocalize>(button)->Localize(42);
  EXPECT_EQ(ui.Text("b"), "Error code: 42");

  ui.AllowExceptions();
  // The text of this key needs a value: a call without one empties the button and logs two error
  // lines.
  GetComponent<UiLocalize>(button)->Localize();
  EXPECT_EQ(ui.Text("b"), "");
  EXPECT_EQ(ui.LogLines(Log::Level::kError).size(), 2);
}

TEST(UiLocalize, NamesAnObjectWithNothingToTakeTheText) {
  ShellScene ui;
  ui.Load("Picture { objectName: 'flag'; UiLocalize { key: 'labelCoins' } }");
  const QStringList errors = ui.LogLines(Log::Level::kError);
  ASSERT_EQ(errors.size(), 1);
  EXPECT_TRUE(errors[0].contains("flag is a tavlin::Picture")) << errors[0].toStdString();
}

TEST(UiLocalizeCountdown, CountsDownAndThenStays) {
  ShellScene ui;
  auto* countdown = GetComponent<UiLocalizeCountdown>(ui.Load(
      "Label { objectName: 'c'; UiLocalize { key: 'Txt.Error.Code' } UiLocalizeCountdown {} }"));
  EXPECT_FALSE(countdown->Initialize(Time::UtcNow().addSecs(-1)));
  EXPECT_TRUE(countdown->Initialize(Time::UtcNow().addSecs(30)));
  ui.Advance(17.5);
  // Of the 30 seconds 12.5 are left, shown as 12. The next 20 seconds run past the end, where the
  // text stays at 0.
  EXPECT_TRUE(ui.Text("c").contains("12")) << ui.Text("c");
  ui.Advance(20);
  EXPECT_TRUE(ui.Text("c").contains("0")) << ui.Text("c");
}

TEST(LabelKeyConstants, WritesAmountsWithTheirGlyphs) {
  ShellScene ui;
  EXPECT_EQ(LabelKeyConstants::GetCoinsJokersText(1500, 3), "1,500\u2010 +\u00a03\u2011");
  // Without coins the plus sign goes too, and a negative count of jokers writes nothing.
  EXPECT_EQ(LabelKeyConstants::GetCoinsJokersText(0, 3), "3\u2011");
  EXPECT_EQ(LabelKeyConstants::GetCoinsJokersText(0, -1), "");
}

}  // namespace
}  // namespace tavlin::test
