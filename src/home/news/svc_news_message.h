#pragma once

#include <QObject>

#include "engine/core/global.h"
#include "engine/streams/observable_value.h"
#include "protocol/dto/rewards.h"

namespace tavlin {

/// The server's news story in the language of the interface, for as long as the player has not
/// opened it.
class SvcNewsMessage : public QObject {
 public:
  using Story = dto::Ref<dto::CurrentStoryResponseDto>;

  static SvcNewsMessage& Instance() { return Global<SvcNewsMessage>(); }

  /// The last story that was opened in the current language, or 0.
  static qint64 LastStoryId();
  static void SetLastStoryId(qint64 id);
  static QString GetLastStoryKey(const QString& locale);
  static bool IsCurrentStoryValidForUser(const Story& story, const QString& locale);

  void Refresh();
  /// Also marks the story as seen.
  void ShowCurrentStory();
  void SaveCurrentLastStory();

  const ObservableValue<bool>& HasStoryToShow() const { return hasStoryToShow_; }

 private:
  void SetStory(Story story);

  ObservableValue<bool> hasStoryToShow_;
  Story currentStory_;
};

}  // namespace tavlin
