/*
 * Services come into being at the first `Instance()` call, start once, and then receive the frame
 * loop's hooks in the order in which they were registered. The recording ones write each hook into
 * one shared list, whose order the tests compare. The repository is separate from this: it holds
 * objects that are registered by hand, one for each type.
 */
#include <gmock/gmock.h>

#include "engine/core/frame_loop.h"
#include "foundation/services/service_repository.h"
#include "foundation/services/svc.h"
#include "foundation/services/type_name.h"
#include "support/sandbox.h"

namespace tavlin::test {

// It stays outside the unnamed namespace because the messages expected below spell out its full
// name.
struct Mailbox : Service {};

namespace {

using testing::ThrowsMessage;

// All recording services share this list and some tests compare it as a whole, so it has to be
// empty when a test starts.
QStringList& Calls() { return Global<QStringList>(); }

template <typename T>
struct Recording : Svc<T> {
  void OnStart() override { Note("start"); }
  void OnUpdate() override { Note("update"); }
  void OnFixedUpdate() override { Note("fixed"); }
  void OnApplicationPause(bool paused) override { Note("pause " + ToText(paused)); }
  void OnApplicationFocus(bool focus) override { Note("focus " + ToText(focus)); }
  void Note(const QString& hook) { Calls() << this->GetTypeName() + ' ' + hook; }
};

struct Inner : Recording<Inner> {};

struct Outer : Recording<Outer> {
  void OnStart() override {
    // `Instance()` must already know the service while it is starting, or this call would make a
    // second one. For the same reason `Outer` is registered ahead of `Inner`, although only
    // `Inner` notes its start.
    EXPECT_EQ(&Instance(), this);
    Inner::Instance();
    LogWarning("{0} retries", Setting("retries", 3));
  }
};

struct Scripted : Svc<Scripted> {
  void OnUpdate() override {
    // The function is swapped for an empty one before it runs, so it runs once and may set its own
    // successor.
    std::exchange(next_update, [] {})();
  }
  std::function<void()> next_update = [] {};
};

template <typename T, typename U>
struct Pair {};

TEST(Services, StartOnceAndGetEveryHookInOrderOfRegistration) {
  Sandbox sandbox;
  FrameLoop::Instance().SetFixedStep(1);
  EXPECT_EQ(&Outer::Instance(), &Outer::Instance());
  sandbox.Step(1, 1);
  FrameLoop::Instance().SetPaused(true);
  FrameLoop::Instance().SetFocused(false);

  EXPECT_EQ(Calls(), QStringList({"Inner start", "Outer fixed", "Inner fixed", "Outer update",
                                  "Inner update", "Outer pause True", "Inner pause True",
                                  "Outer focus False", "Inner focus False"}));
  EXPECT_EQ(sandbox.LogLines(Log::Level::kWarning), QStringList{"Outer: 3 retries"});
  // The list is filled beforehand to show that its old content is dropped and not added to.
  QStringList names{"stale"};
  SvcServices::Instance().GetTypeNameList(names);
  EXPECT_EQ(names, QStringList({"Outer", "Inner"}));
}

TEST(Services, APassSkipsNewcomers) {
  Sandbox sandbox;
  Scripted::Instance().next_update = [] { Inner::Instance(); };
  sandbox.Step();
  // `Inner` was created during the update pass, so it has to wait for the next one.
  EXPECT_FALSE(Calls().contains("Inner update"));
  sandbox.Step();
  EXPECT_TRUE(Calls().contains("Inner update"));
}

struct Failing : Recording<Failing> {
  void OnUpdate() override { throw Error("no update"); }
  void OnFixedUpdate() override { throw Error("no fixed step"); }
  void OnApplicationPause(bool) override { throw Error("no pause"); }
};

// It fails at every hook, every frame, and sits before the others in every pass.
TEST(Services, OneThatThrowsStopsNoOtherAndIsLoggedOnceASecond) {
  Sandbox sandbox;
  sandbox.AllowExceptions();
  FrameLoop::Instance().SetFixedStep(0.5);
  Failing::Instance();
  Inner::Instance();
  sandbox.Advance(2.5);
  FrameLoop::Instance().SetPaused(true);

  // 2.5 seconds make 150 updates at 60 frames a second, and 2.5 / 0.5 = 5 fixed steps.
  EXPECT_EQ(Calls().count("Inner update"), 150);
  EXPECT_EQ(Calls().count("Inner fixed"), 5);
  EXPECT_TRUE(Calls().contains("Inner pause True"));
  const QStringList errors = sandbox.LogLines(Log::Level::kError);
  // The limit belongs to the service and not to each message: failures in updates, fixed steps and
  // the pause together leave three errors over the 2.5 seconds.
  EXPECT_EQ(errors.filter("Exception: Failing: no").size(), 3) << errors.join('\n').toStdString();
  EXPECT_EQ(errors.size(), 3);
}

TEST(Services, OneThatWasDestroyedIsMadeAgain) {
  Sandbox sandbox;
  MarkDead(&Inner::Instance());
  sandbox.Step();
  // A `QPointer` turns null once its object is destroyed, which is how the last check sees that
  // resetting the globals also deletes services.
  const QPointer second = &Inner::Instance();
  EXPECT_EQ(Calls(), QStringList({"Inner start", "Inner start"}));
  sandbox.ResetGlobals();
  EXPECT_TRUE(second.isNull());
}

TEST(ServiceRepository, HoldsOneServiceForEachType) {
  Sandbox sandbox;
  EXPECT_EQ(ServiceRepository::TryGetService<Mailbox>(), nullptr);
  EXPECT_THAT([] { ServiceRepository::GetService<Mailbox>(); },
              ThrowsMessage<Error>("No service of type tavlin::test::Mailbox has been registered"));

  const auto mailbox = std::make_shared<Mailbox>();
  // A registered null differs from no registration: `GetService` returns it without throwing. It
  // does not occupy the place either, so a real service may follow, but a second real one is
  // refused.
  ServiceRepository::RegisterService<Mailbox>(nullptr);
  EXPECT_EQ(ServiceRepository::GetService<Mailbox>(), nullptr);
  EXPECT_EQ(ServiceRepository::TryGetService<Mailbox>(), nullptr);
  ServiceRepository::RegisterService(mailbox);
  EXPECT_EQ(ServiceRepository::GetService<Mailbox>(), mailbox.get());
  EXPECT_THAT(
      [&] { ServiceRepository::RegisterService(mailbox); },
      ThrowsMessage<Error>("A service is already registered for type tavlin::test::Mailbox"));
}

TEST(TypeNames, LoseTheirNamespacesAlsoInTemplateArguments) {
  const std::pair<const std::type_info&, const char*> kNames[] = {
      {typeid(Mailbox), "Mailbox"},
      {typeid(Inner), "Inner"},
      {typeid(Pair<Mailbox, int>), "Pair<Mailbox, int>"},
      {typeid(Pair<Pair<Inner, QString>, SvcServices>), "Pair<Pair<Inner, QString>, SvcServices>"}};
  for (const auto& [type, name] : kNames) EXPECT_EQ(SimpleTypeName(type), name);
  EXPECT_EQ(FullTypeName(typeid(Pair<Mailbox, int>)),
            "tavlin::test::(anonymous namespace)::Pair<tavlin::test::Mailbox, int>");
}

}  // namespace
}  // namespace tavlin::test
