#include "home/news/svc_news_message.h"

#include "foundation/model/app_context.h"
#include "foundation/preferences/user_preference_service.h"
#include "protocol/dto/error.h"
#include "server_client/network/svc_network.h"
#include "server_client/operations/svc_network_services.h"
#include "shell/popups/svc_popup.h"

namespace tavlin {
namespace {

QString Locale() { return AppContext::Instance().UserSettings().Locale(); }

}  // namespace

SvcNewsMessage::SvcNewsMessage() {
  // The story held is in the language it was asked in, and its id counts only there: the new
  // language has a story and a last seen id of its own.
  AppContext::Instance().UserSettings().OnChanged.Add(this, [this](UserSettings::SettingKind kind) {
    if (kind != UserSettings::SettingKind::LOCALE || requests_ == 0) return;
    SetStory(nullptr);
    Refresh();
  });
}

QString SvcNewsMessage::GetLastStoryKey(const QString& locale) {
  return Format("{0}-{1}", "lastStoryId", locale);
}

qint64 SvcNewsMessage::LastStoryId() {
  return UserPreferenceService::Registered().LoadValue<qint64>(GetLastStoryKey(Locale()));
}

void SvcNewsMessage::SetLastStoryId(qint64 id) {
  UserPreferenceService::Registered().SaveValue(GetLastStoryKey(Locale()), id);
}

bool SvcNewsMessage::IsCurrentStoryValidForUser(const Story& story, const QString& locale) {
  return story && story->id > LastStoryId() && story->locale == locale;
}

void SvcNewsMessage::Refresh() {
  const std::pair asked{AppContext::Instance().LocalPlayerId(), Locale()};
  // A request under way for the same player and language answers this call too.
  if (request_ && SvcNetwork::Instance().IsPending(*request_) && requestedFor_ == asked) return;
  currentStory_ = nullptr;
  const int request = ++requests_;
  const auto onReply = [this, request](const Story& story) {
    if (request != requests_) return;
    SetStory(IsCurrentStoryValidForUser(story, Locale()) ? story : nullptr);
  };
  const auto onError = [this, request](const auto& error) {
    if (request != requests_) return;
    Log::Error("Fail to get current story : {0}", error->message);
    // The flag must not promise the story that was forgotten above.
    SetStory(currentStory_);
  };
  requestedFor_ = asked;
  request_ = SvcNetworkServices::GetNewsCurrentStory(LastStoryId(), Locale(), Weak(this, onReply),
                                                     Weak(this, onError));
}

void SvcNewsMessage::ShowCurrentStory() {
  if (!currentStory_) return;
  SvcPopup::Instance().ShowNewsMessagePopup(currentStory_->content);
  SaveCurrentLastStory();
}

void SvcNewsMessage::SaveCurrentLastStory() {
  if (!currentStory_) return;
  SetLastStoryId(currentStory_->id);
  SetStory(nullptr);
}

void SvcNewsMessage::SetStory(Story story) {
  currentStory_ = std::move(story);
  hasStoryToShow_.SetValue(currentStory_ != nullptr);
}

}  // namespace tavlin
