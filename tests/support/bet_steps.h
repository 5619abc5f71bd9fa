#pragma once

#include "support/app.h"

// Steps from the home screen towards a new game and its gifts.

namespace tavlin::test {

/// From "Home" to "PreBetChoice", and on through `button` to `level`.
void OpenNewGame(App& app);
void OpenNewGame(App& app, const QString& button, const QString& level);
/// On "AddTavlinFriend", replaces the code and sends it.
void EnterFriendCode(App& app, const QString& code);

/// Waits until the panel has come to rest.
void OpenGifts(App& app);

/// Waits for that popup, takes its picture unless `picture` is empty, and closes it by `button`.
void AnswerPopup(App& app, const QString& key, const QString& picture = {},
                 const QString& button = "valid");

/// Waits for the screen's animations and takes its picture. No text may be cut off.
void Inspect(App& app, const QString& picture);

/// The coins in the header of the screen in view, once every request has ended.
int CoinsShown(App& app);

}  // namespace tavlin::test
