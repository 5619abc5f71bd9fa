/*
 * Turns a failed request's error into at most one reaction for the player. HandleError logs first
 * and stops there once the app root is gone; then it asks in turn whether an act's answer is
 * awaited, whether the account shows its own popup, and which category the code falls in. Popups
 * with a consequence go through ShowError, which runs the consequence from the confirm callback.
 * TellIfAwaited lets a caller ask the first question alone, and passes the error on only when the
 * answer is yes.
 */
#include "server_client/network/error_response_handler.h"

#include <algorithm>
#include <array>

#include "engine/core/log.h"
#include "engine/core/wiring.h"
#include "foundation/localization/locale_utils.h"
#include "foundation/utils/extension_utils.h"
#include "protocol/dto/error.h"
#include "server_client/network/act_texts.h"
#include "server_client/network/error_codes.h"
#include "server_client/network/svc_network.h"

namespace tavlin {
namespace {

using enum ErrorResponseHandler::ErrorMessageCategory;

// The element type is spelled out because an empty list gives nothing to deduce it from. While the
// table is empty, GetCategory cannot return LOG_ONLY.
constexpr std::array<const char*, 0> CODES_LOGONLY{};
constexpr std::array CODES_OK{ErrorCodes::NO_MORE_JOKER, ErrorCodes::INVALID_PLAYER_TURN,
                              ErrorCodes::INVALID_FACEBOOK_ID};
constexpr std::array CODES_LOGOUT_FORCED{ErrorCodes::INVALID_PLAYER_ID,
                                         ErrorCodes::INVALID_INSTALL_ID, ErrorCodes::INVALID_HMAC};
constexpr std::array<const char*, 0> CODES_LOGOUT{};
constexpr std::array CODES_GO_TO_MENU{ErrorCodes::INVALID_GAME_ID};

void ShowError(const dto::ErrorResponseDto* error, std::function<void()> on_confirm = {}) {
  constexpr int kStatusOk = 200;
  IErrorShell& shell = Wiring::Get<IErrorShell>();
  shell.RemoveAllSpinners();
  shell.ShowErrorPopup("Txt.Popup.Title.GenericError",
                       LocaleUtils::GetErrorKey(error, kStatusOk, ""), std::move(on_confirm));
}

}  // namespace

void ErrorResponseHandler::HandleError(const std::shared_ptr<dto::ErrorResponseDto>& error) {
  LogError(error.get());
  if (!app_) return;
  if (error) {
    // A path that is not empty marks the act as awaited, so HandleError ends here even when the
    // texts are not told; then only the spinners go.
    if (const QString path = ErrorCodes::AwaitedPath(error->code, error->message);
        !path.isEmpty()) {
      const ActTexts texts = ActTexts::Of(path);
      IErrorShell& shell = Wiring::Get<IErrorShell>();
      shell.RemoveAllSpinners();
      if (texts.Told()) shell.ShowAwaitedPopup(texts.Awaited());
      return;
    }
  }
  // Asked before the category, because a true result means that a popup is already up and a second
  // must not follow. Without a wired account the step is skipped.
  auto* account = Wiring::Find<IErrorAccount>();
  if (account && account->CheckPrivateAccountError(error)) {
    return Log::Info("we deal error with private account");
  }

  switch (GetCategory(error.get())) {
    case OK_TO_LOGOUT:
      return ShowError(error.get(), [] { Wiring::Get<IErrorAccount>().Logout(); });
    case FORCED_LOGOUT:
      Wiring::Get<IErrorShell>().RemoveAllSpinners();
      // The pending requests are cancelled before the account is cleared.
      SvcNetwork::Instance().Flush();
      return Wiring::Get<IErrorAccount>().LogoutWithClear();
    case OK_REDIRECT_TO_MENU:
      return ShowError(error.get(), [] { Wiring::Get<IErrorShell>().SwitchToLevel("Home"); });
    case LOG_ONLY:
      return;
    case OK:
    case NONE:
      return ShowError(error.get());
  }
}

ErrorResponseHandler::ErrorMessageCategory ErrorResponseHandler::GetCategory(
    const dto::ErrorResponseDto* error) {
  // A null error matches no table, so it ends as OK and still gets the generic popup, as does a
  // code that no table lists.
  const auto is_in = [error](const auto& codes) {
    return error && std::ranges::any_of(codes, [&](auto code) { return error->code == code; });
  };
  if (is_in(CODES_LOGONLY)) return LOG_ONLY;
  if (is_in(CODES_OK)) return OK;
  if (is_in(CODES_LOGOUT_FORCED)) return FORCED_LOGOUT;
  if (is_in(CODES_LOGOUT)) return OK_TO_LOGOUT;
  if (is_in(CODES_GO_TO_MENU)) return OK_REDIRECT_TO_MENU;
  return OK;
}

bool TellIfAwaited(const std::shared_ptr<dto::ErrorResponseDto>& error) {
  if (!error || ErrorCodes::AwaitedPath(error->code, error->message).isEmpty()) return false;
  Wiring::Get<IErrorResponseHandler>().HandleError(error);
  return true;
}

void ErrorResponseHandler::LogError(const dto::ErrorResponseDto* error) {
  Log::Error("Remote request failed dtoCode={0}",
             error ? ExtensionUtils::ToShortLogString(error) : "null");
}

}  // namespace tavlin
