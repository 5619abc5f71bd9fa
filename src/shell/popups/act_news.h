#pragma once

#include <QString>

#include "server_client/network/keyed_act.h"
#include "shell/popups/action.h"

namespace tavlin {

/// Tells the player what became of an act whose answer had been awaited: done, not made, or still
/// unknown once it is given up, when what the screen shows now is all there is to know.
void ShowActNews(const ActNews& news, const QString& doneKey, const QString& notMadeKey);
/// That the answer of an act is awaited, and will be told: no failure, only news to come. The news
/// takes the place of this word, which would say the opposite of it.
void ShowAwaited(const QString& textKey, Action onOk = {},
                 const QString& titleKey = "Txt.Popup.Title.Message");
/// Once the news is told, or the screen shows it.
void CloseAwaited();

}  // namespace tavlin
