#pragma once

#include <QString>

namespace tavlin {

/// Opens a draft in the user's e-mail program. False when there is none.
bool RequestMail(const QString& recipient, const QString& subject, const QString& body);

}  // namespace tavlin
