/*
 * Checks that analytics batches wait in files while the collector is down and reach it later, even
 * after a quit and a new launch. Each test answers the upload path itself, with a failure until
 * collector_up is set and through the local server from then on. BatchFiles shows what still waits
 * on disk, and Collected turns the batches the server has received into lines such as "screen
 * Login".
 */
#include <batch_generated.h>
#include <gmock/gmock.h>

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QQuickWindow>

#include "engine/core/frame_loop.h"
#include "engine/core/tasks.h"
#include "engine/scene/stage.h"
#include "foundation/model/app_context.h"
#include "local_server/game_server.h"
#include "support/home_steps.h"
#include "support/remote_player.h"

namespace tavlin::test {
namespace {

using namespace Kestra::Analytics::Data;
using testing::IsEmpty;
using testing::IsSupersetOf;

// A FlatBuffers vector that was not written reads as null, so a batch without logins, for example,
// is passed over.
void ForEach(const auto* list, const auto& visit) {
  if (list) std::for_each(list->begin(), list->end(), visit);
}

/// What the collector has learnt, one line for each screen, login and changed property.
QStringList Collected(App& app) {
  QStringList facts;
  const auto note = [&](const char* kind, const auto& value) { facts << kind + ToText(value); };
  for (const QByteArray& bytes : app.server().CollectedBatches()) {
    const Batch* batch = GetBatch(bytes.constData());
    ForEach(batch->custom_events(), [&](const auto* event) {
      // Custom events of other kinds are left out. A navigation event must carry the screen's name
      // as the string value of its first parameter, which is read unchecked.
      if (event->name()->str() != "navigation") return;
      note("screen ", event->parameters()->Get(0)->value_string()->c_str());
    });
    ForEach(batch->logins(), [&](const auto* login) { note("login ", login->service()->c_str()); });
    ForEach(batch->user_property_changed(), [&](const auto* change) {
      const auto* property = change->user_property();
      // Each kind of property has its own accessor, which gives null when the change is about
      // another kind.
      if (const auto* id = property->user_id_user_property()) note("user ", id->value()->c_str());
      if (const auto* kind = property->login_service()) note("service ", kind->value()->c_str());
      if (const auto* coins = property->stock_coins()) note("coins ", coins->value());
    });
  }
  return facts;
}

// QDir lists nothing for a folder that does not exist, so an empty list means "uploaded" only
// after a file has been seen there.
QStringList BatchFiles(App& app) { return QDir(app.folder() + "/20200").entryList({"ka_batch_*"}); }

TEST(Analytics, AFirstSessionWaitsOnDiskUntilTheCollectorHasTakenIt) {
  App app;
  bool collector_up = false;
  // The flag is captured by reference, so setting it later changes the answers without a new
  // handler.
  app.http().Handle("/v1/event", [&](const SentRequest& upload) {
    return collector_up ? app.Serve(upload) : HttpFailure();
  });
  ArriveHome(app);
  app.Advance(10, 0.1);
  EXPECT_THAT(BatchFiles(app), Not(IsEmpty()));
  EXPECT_THAT(Collected(app), IsEmpty());

  collector_up = true;
  ASSERT_TRUE(app.AdvanceUntil([&] { return BatchFiles(app).isEmpty(); }, 60));
  const QStringList expected{"screen Login",
                             "screen Games",
                             "login Guest",
                             "service GuestLogin",
                             Format("user {0}", AppContext::Instance().LocalUserId()),
                             Format("coins {0}", CoinsOnServer(app))};
  // A superset, because other facts, repeats and a different order are all allowed.
  EXPECT_THAT(Collected(app), IsSupersetOf(expected));
}

// The login screen comes before the first save of a batch. Closing the window ends the frames,
// after which the app quits as it does on a signal.
TEST(Analytics, AQuitOnTheLoginScreenKeepsItsEventsForTheNextLaunch) {
  App app;
  bool collector_up = false;
  app.http().Handle("/v1/event", [&](const SentRequest& upload) {
    return collector_up ? app.Serve(upload) : HttpFailure();
  });
  ASSERT_TRUE(app.AdvanceUntil([&] { return app.Level() == "Login"; }));
  QCloseEvent closing;
  QCoreApplication::sendEvent(Stage::Instance().window(), &closing);
  ASSERT_TRUE(app.HasQuit());
  // The test's process lives on after the window has closed, so the quit step is called by hand.
  // The workers are then awaited, as the batch may still be on its way to disk.
  FrameLoop::Instance().OnQuit();
  WaitForWorkers();
  EXPECT_THAT(BatchFiles(app), Not(IsEmpty()));

  collector_up = true;
  app.Relaunch();
  ASSERT_TRUE(app.AdvanceUntil([&] { return Collected(app).contains("screen Login"); }, 30));
}

}  // namespace
}  // namespace tavlin::test
