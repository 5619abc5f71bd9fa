/*
 * Disables the clicked entry before showing the current news story, so that further clicks do not
 * open it again.
 */
#include "home/news/ctrler_list_entry_news_message.h"

#include "engine/scene/qml_type.h"
#include "home/news/svc_news_message.h"

namespace tavlin {

TAVLIN_QML_TYPE(CtrlerListEntryNewsMessage)

void CtrlerListEntryNewsMessage::OnClick() {
  object()->setEnabled(false);
  SvcNewsMessage::Instance().ShowCurrentStory();
}

}  // namespace tavlin

#include "moc_ctrler_list_entry_news_message.cpp"
