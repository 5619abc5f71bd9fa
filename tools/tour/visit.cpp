/*
 * Adds the camera to the test app. Look lets time pass, then stores a picture with the templates
 * in view, which the tour later checks for gaps. Answer builds on Look, and both report trouble as
 * test failures.
 */
#include "tools/tour/visit.h"

#include <gtest/gtest.h>

#include <QQmlContext>

#include "engine/scene/stage.h"
#include "tools/tour/album.h"

namespace tavlin::tour {
namespace {

QSet<QUrl> TemplatesInView() {
  QSet<QUrl> files;
  for (const SceneObject* object : Subtree(Stage::Instance().canvas())) {
    if (const QQmlContext* context = qmlContext(object)) files << context->baseUrl();
  }
  return files;
}

}  // namespace

void Visit::Look(const QString& name, double after) {
  constexpr double kLongFrame = 0.05;
  Advance(after, kLongFrame);
  album_.Add(name, Screenshot(name), TemplatesInView());
  for (const QString& text : CutOffTexts()) {
    ADD_FAILURE() << Format("\"{0}\" is cut off in {1}", text, name);
  }
}

void Visit::Answer(const QString& key, const QString& name, const QString& button) {
  Await("the popup " + key, [&] { return PopupKey().startsWith(key); });
  Look(name);
  // A weak reference, so the wait ends when this very popup is gone, even if another follows under
  // the same key.
  const WeakRef<SceneObject> popup = Find(PopupKey());
  Click(PopupKey() + '/' + button);
  Await("the end of the popup " + key, [&] { return !popup; });
}

void Visit::BackTo(const QString& level) {
  Back();
  WaitForLevel(level);
  Settle();
}

}  // namespace tavlin::tour
