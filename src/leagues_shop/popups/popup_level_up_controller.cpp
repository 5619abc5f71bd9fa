/*
 * Shows the new level with its image, name and the player's picture, and shares the same content.
 * Configure() must run before Share(), which reuses the stored level and the text's key. The
 * level's name is derived from its number in one place for both.
 */
#include "leagues_shop/popups/popup_level_up_controller.h"

#include "analytics/tavlin_events.h"
#include "foundation/localization/locale_utils.h"
#include "foundation/model/app_context.h"
#include "shell/images/player_image_controller.h"
#include "shell/labels/label_key_constants.h"
#include "shell/popups/svc_popup.h"

namespace tavlin {
namespace {

QString OwnPictureUrl() {
  const auto player = AppContext::Instance().LocalPlayer();
  // Without a local player the address is empty, so callers need no check of their own.
  return player ? player->PictureLargeUrl() : QString();
}

}  // namespace

TAVLIN_QML_TYPE(PopupLevelUpController)

void SvcPopup::ShowLevelUpPopup(Action onQuit, int level) {
  ShowTemplatePopup<PopupLevelUpController>(LEVEL_UP_POPUP_KEY, "prefabs/Popups/PopupLevelUp")
      ->Configure(std::move(onQuit), level);
}

void PopupLevelUpController::Configure(Action onQuit, int level) {
  onQuit_ = std::move(onQuit);
  level_ = level;
  // The search includes inactive objects, so the level image is found even while it is hidden.
  GetComponentInChildren<ILevelImage>(levelImage_, Search::kIncludeInactive)->Init(level);
  pictureProfilePlayer_->LoadFromUrl(OwnPictureUrl());
  text_->Localize([this] { return LevelName(); });
}

void PopupLevelUpController::PopupShown() {
  animator_->SetTrigger("EloInActivate");
  CanvasPopupController::PopupShown();
}

void PopupLevelUpController::Share() {
  TavlinEvents::SharePopup(key());
  // Uses the key of the text on screen, so the shared subtitle has the same wording. OnQuit() is
  // passed along as the window's callback.
  shareWindow_->Launch({{"subtitle", LocaleUtils::Get(text_->key, LevelName())},
                        {"picture", OwnPictureUrl()},
                        {"level", QString::number(level_)}},
                       Weak(this, &PopupLevelUpController::OnQuit));
}

QString PopupLevelUpController::LevelName() const {
  // The number is appended to the key's prefix, so level 7 looks up the prefix followed by 7. Each
  // level needs a label of its own.
  return LocaleUtils::Get(LabelKeyConstants::ELO_SHORT_NAME + QString::number(level_));
}

}  // namespace tavlin

#include "moc_popup_level_up_controller.cpp"
