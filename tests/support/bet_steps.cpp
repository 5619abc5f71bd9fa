/*
 * Moves the app from screen to screen by clicks, and ends most steps with a wait so that the next
 * one finds its screen ready.
 */
#include "support/bet_steps.h"

#include <gmock/gmock.h>

#include "engine/ui/input_field.h"

namespace tavlin::test {

void OpenNewGame(App& app) {
  app.Click("newGame");
  app.WaitForLevel("PreBetChoice");
}

void OpenNewGame(App& app, const QString& button, const QString& level) {
  OpenNewGame(app);
  app.Click(button);
  app.WaitForLevel(level);
  app.Settle();
}

void EnterFriendCode(App& app, const QString& code) {
  // The field is emptied first, as typed text would otherwise join what it already holds.
  GetComponent<InputField>(app.WaitFor("code"))->SetText({});
  app.Click("code");
  app.Type(code);
  app.Key(Qt::Key_Return);
}

void OpenGifts(App& app) {
  app.Click("gifts");
  app.WaitFor("GiftsPanel");
  app.Settle();
  app.Advance(0.3);
}

void AnswerPopup(App& app, const QString& key, const QString& picture, const QString& button) {
  app.WaitForPopup(key);
  if (!picture.isEmpty()) Inspect(app, picture);
  // The key as prefix picks this popup's own button.
  app.Click(key + "/" + button);
  app.WaitUntilGone(key);
}

void Inspect(App& app, const QString& picture) {
  app.Advance(1.1);
  app.Screenshot(picture);
  EXPECT_THAT(app.CutOffTexts(), testing::IsEmpty()) << picture.toStdString();
}

int CoinsShown(App& app) {
  app.Advance(1.5);
  app.Settle();
  // "1,250" is read as 1250; a text that is no number gives 0.
  return app.Text("coins").remove(',').toInt();
}

}  // namespace tavlin::test
