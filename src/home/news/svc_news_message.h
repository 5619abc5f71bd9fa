#pragma once

#include <QObject>

#include "engine/core/global.h"
#include "engine/streams/observable_value.h"
#include "protocol/dto/rewards.h"
#include "server_client/network/i_request.h"

namespace tavlin {

/// The server's news story in the language of the interface, for as long as the player has not
/// opened it.
class SvcNewsMessage : public QObject {
 public:
  using Story = dto::Ref<dto::CurrentStoryResponseDto>;

  SvcNewsMessage();

  static SvcNewsMessage& Instance() { return Global<SvcNewsMessage>(); }

  /// The last story that was opened in the current language, or 0.
  static qint64 LastStoryId();
  static void SetLastStoryId(qint64 id);
  static QString GetLastStoryKey(const QString& locale);
  static bool IsCurrentStoryValidForUser(const Story& story, const QString& locale);

  /// A request that is under way for the same player and language serves this call too.
  void Refresh();
  /// Also marks the story as seen.
  void ShowCurrentStory();
  void SaveCurrentLastStory();

  const ObservableValue<bool>& HasStoryToShow() const { return hasStoryToShow_; }

 private:
  void SetStory(Story story);

  ObservableValue<bool> hasStoryToShow_;
  Story currentStory_;
  /// The latest request, the player and language it asks for, and its number, by which the
  /// answers of earlier ones are told and ignored.
  RequestPtr request_;
  std::pair<qint64, QString> requestedFor_;
  int requests_ = 0;
};

}  // namespace tavlin
