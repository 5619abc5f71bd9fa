#pragma once

#include <QString>

#include <utility>

namespace tavlin {

class Label;

/// Builds the texts that name the sign-in partners which this platform offers.
namespace LoginPartnersHelper {

/// Whether there is any partner, and the key of the text that lists them.
std::pair<bool, QString> GetPartnersKey();
/// Shows the text of `baseKey` with the partners as its "{0}", or hides the label without any.
void ConfigureText(Label* warningGuestTxt, const QString& baseKey);

}  // namespace LoginPartnersHelper

}  // namespace tavlin
