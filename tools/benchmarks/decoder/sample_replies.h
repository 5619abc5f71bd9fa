#pragma once

// The two largest replies of ordinary play, encoded.

#include <QByteArray>

namespace tavlin {

QByteArray FullBoardGame();
QByteArray ListOf200Games();

}  // namespace tavlin
