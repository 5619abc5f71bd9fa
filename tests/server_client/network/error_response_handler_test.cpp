/*
 * Checks what the error handler does with an error: which popup opens, whether the account is
 * cleared, and which level is loaded. One recorder plays both the shell and the account behind the
 * handler and writes every call as a short entry. A test passes in an error and compares the
 * entries, joined into one string, so their order is checked too. The handler hangs on a root
 * object, and destroying that object must leave it without effect on the shell and the account.
 */
#include "server_client/network/error_response_handler.h"

#include <gmock/gmock.h>

#include "engine/core/wiring.h"
#include "foundation/localization/locale_utils.h"
#include "foundation/localization/localization.h"
#include "protocol/dto/error.h"
#include "server_client/network/svc_network.h"
#include "server_client/operations/svc_network_services.h"
#include "support/fake_platform.h"

namespace tavlin::test {
namespace {

using ErrorPtr = dto::Ref<dto::ErrorResponseDto>;

struct Recorder final : IErrorShell, IErrorAccount {
  void RemoveAllSpinners() override { calls << "no spinners"; }
  void ShowErrorPopup(const QString& title_key, const QString& text_key,
                      std::function<void()> on_confirm) override {
    // The title is checked here and not recorded, so the expected strings hold the text key alone.
    EXPECT_EQ(title_key, "Txt.Popup.Title.GenericError");
    calls << text_key;
    if (!on_confirm) return;
    calls << "confirm";
    // Confirms the popup at once, so that what its button does is recorded right after "confirm":
    // ID1000 gives "confirm, Home".
    on_confirm();
  }
  void SwitchToLevel(const QString& level) override { calls << level; }
  void ShowAwaitedPopup(const QString& text_key) override { calls << "awaited " + text_key; }
  // Takes a null error as well. For PA0000 it answers true, and the handler is then expected to
  // make no recorded call.
  bool CheckPrivateAccountError(const std::shared_ptr<dto::ErrorResponseDto>& error) override {
    return error && error->code == "PA0000";
  }
  void Logout() override { calls << "logout"; }
  void LogoutWithClear() override {
    // Writes how many requests were pending at the moment of the clear, which shows whether they
    // were ended before it or after.
    calls << Format("clear with {0} pending", SvcNetwork::Instance().PendingRequests().size());
  }

  QStringList calls;
};

struct ErrorHandler : testing::Test, Sandbox {
  // The members, the handler among them, are built before this body runs, so the recorder is
  // provided after the handler exists but before its first error.
  ErrorHandler() {
    Wiring::Provide<IErrorShell>(recorder);
    Wiring::Provide<IErrorAccount>(recorder);
  }

  // Takes the calls and leaves the list empty, so one case can't leak into the next. An empty
  // result means that nothing was called.
  QString Handle(const ErrorPtr& error) {
    handler.HandleError(error);
    return std::exchange(recorder->calls, {}).join(", ");
  }

  FakePlatform platform{*this};
  std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>();
  // Declared before the handler, which is given its address, and held by pointer so that a test
  // can destroy it first.
  std::unique_ptr<QObject> root = std::make_unique<QObject>();
  ErrorResponseHandler handler{root.get()};
};

TEST_F(ErrorHandler, ActsByTheCode) {
  // Codes are told apart by case: "ID1001" clears the account, while "id1001" only opens a popup
  // under its own text key. An empty code falls back to Unspecified.
  const std::pair<QString, QString> kCodes[] = {
      {"GA0001", "no spinners, Error_NET_GA0001"},
      {"-401", "no spinners, Error_NET_-401"},
      {"id1001", "no spinners, Error_NET_id1001"},
      {"", "no spinners, Error_NET_Unspecified"},
      {"HS0503", "no spinners, Error_NET_MAINTENANCE_1"},
      {"ID1000", "no spinners, Error_NET_ID1000, confirm, Home"},
      {"ID1001", "no spinners, clear with 0 pending"},
      {"ID1005", "no spinners, clear with 0 pending"},
      {"ID1006", "no spinners, clear with 0 pending"},
      {"PA0000", ""},
  };
  for (const auto& [code, calls] : kCodes) {
    // Starts a request without a step after it, so that "clear with 0 pending" shows the handler
    // ending requests before the account is cleared.
    SvcNetworkServices::GetStoreVersion({}, {});
    EXPECT_EQ(Handle(dto::ErrorResponseDto{.code = code}), calls) << code;
  }
}

// An act whose answer is awaited did not fail: the player hears that the answer will be told, in
// the words of its kind, and nothing of one that they did not ask for.
TEST_F(ErrorHandler, TellsOfAnAwaitedActThatItsAnswerWillBeTold) {
  // The path after "Awaited " picks the words. "/gift/other" has none of its own and gets the
  // general Act text; "/reward/accept" and "/chat/mark" just lose their spinners.
  const std::pair<QString, QString> kActs[] = {
      {"/friend/new", "no spinners, awaited Txt.Popup.Message.Awaited.Favourite"},
      {"/block/player", "no spinners, awaited Txt.Popup.Message.Awaited.Block"},
      {"/player/account/recovery", "no spinners, awaited Txt.Popup.Message.Awaited.Recovery"},
      {"/reward/accept", "no spinners"},
      {"/player/logout/withinfo", "no spinners, awaited Txt.Popup.Message.Awaited.Logout"},
      {"/gift/other", "no spinners, awaited Txt.Popup.Message.Awaited.Act"},
      {"/chat/mark", "no spinners"},
  };
  for (const auto& [path, calls] : kActs) {
    EXPECT_EQ(Handle(dto::ErrorResponseDto{.message = "Awaited " + path, .code = "-408"}), calls)
        << path.toStdString();
  }
  // The same code without "Awaited " in the message is an ordinary failure with an ordinary popup.
  EXPECT_EQ(Handle(dto::ErrorResponseDto{.message = "TimedOut", .code = "-408"}),
            "no spinners, Error_NET_-408");
}

// A text key without a text opens the popup that shows it as a code, for the support.
TEST_F(ErrorHandler, EveryCodeThatTheServerSendsIsToldInWords) {
  for (const char* code :
       {"UK0000", "UK0001", "HS0503", "ID1000", "ID1002", "ID1003", "ID1004", "ID1007", "ID1008",
        "GA0001", "GA0003", "GA0006", "GA1003", "GA1004", "IA1000", "IA1001", "AU0001", "PB0000",
        "PB0001", "AI0000", "FR0000", "FR0001", "FR0002", "FR0003", "PH1000", "FB0000"}) {
    // The first part is "no spinners" and the second the text key. ID1000 gives four parts, of
    // which the last two are ignored.
    const QStringList calls = Handle(dto::ErrorResponseDto{.code = code}).split(", ");
    ASSERT_GE(calls.size(), 2) << code;
    EXPECT_TRUE(Localization::instance().HasKey(calls[1])) << code << ": " << calls[1];
  }
}

TEST_F(ErrorHandler, CopesWithoutAnErrorAndWithoutTheAppRoot) {
  EXPECT_EQ(Handle(nullptr), "no spinners, Error_NET_Unspecified");
  EXPECT_TRUE(Logged("Remote request failed dtoCode=null"));

  // With the root alive, ID1001 clears the account. With it gone the error is still logged, but
  // neither the shell nor the account is called.
  root.reset();
  EXPECT_EQ(Handle(dto::ErrorResponseDto{.message = "why", .code = "ID1001"}), "");
  EXPECT_TRUE(Logged("dtoCode=response error [ID1001]: () why"));
}

}  // namespace
}  // namespace tavlin::test
