#pragma once

#include "support/app.h"

namespace tavlin::test {

/// From "Home" to one of its tabs.
void OpenSettings(App& app);
void OpenOwnProfile(App& app);

/// Waits for a popup to be fully shown, takes its picture under its key and clicks a button in it.
void AnswerPopup(App& app, const QString& key, const QString& button);

/// From "Home" through the settings and the account chooser, as far as the first question.
void BeginLinkingGoogle(App& app, int account = 0);
/// The same to its end, back on "Home".
void LinkGoogle(App& app, int account = 0);
void SignOut(App& app);

}  // namespace tavlin::test
