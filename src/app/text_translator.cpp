/*
 * Feeds Qt's translation calls from `Localization`, and has QML evaluate its texts again when the
 * language changes.
 */
#include "app/text_translator.h"

#include <QCoreApplication>
#include <QQmlEngine>

#include "engine/scene/stage.h"
#include "foundation/localization/localization.h"

namespace tavlin {

TextTranslator::TextTranslator() {
  QCoreApplication::installTranslator(this);
  Localization::instance().OnLocalize.Add(this, [] { Stage::Instance().qml()->retranslate(); });
}

QString TextTranslator::translate(const char* context, const char* key, const char*, int) const {
  // Qt's own texts come with a context.
  return context ? QString() : Localization::Localize(key);
}

}  // namespace tavlin
