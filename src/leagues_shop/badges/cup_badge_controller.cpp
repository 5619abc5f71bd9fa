/*
 * Shows one badge with its city and count, dimmed and turned grey when the amount is not above 0.
 */
#include "leagues_shop/badges/cup_badge_controller.h"

#include "shell/labels/localized_text.h"

namespace tavlin {
namespace {

constexpr double kNotWonOpacity = 0.3;

QImage Greyed(const QImage& image) {
  QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
  // Grayscale8 has no alpha channel, so the original's is put back; without it transparent corners
  // would turn opaque.
  grey.setAlphaChannel(image.convertToFormat(QImage::Format_Alpha8));
  return grey;
}

}  // namespace

TAVLIN_QML_TYPE(CupBadgeController)

void CupBadgeController::Init(const QString& badgeUrl, const QString& cityName, int amount) {
  const bool won = amount > 0;
  SetActive(object(), true);
  badgeImage_->object()->setOpacity(won ? 1 : kNotWonOpacity);
  // Also the template's own picture, when the badge's cannot be had.
  badgeImage_->LoadFromUrl(badgeUrl, [loader = badgeImage_, won](bool) {
    // `won` is captured by value, as the callback may run after `Init` has returned.
    if (!won) loader->SetTexture(Greyed(loader->GetTexture()));
  });
  cityName_->SetText(cityName);
  SetActive(counter_, won);
  ShowNumber(counterLabelText_, amount);
}

}  // namespace tavlin

#include "moc_cup_badge_controller.cpp"
