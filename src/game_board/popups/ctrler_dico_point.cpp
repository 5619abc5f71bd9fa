/*
 * Passes the text to its label, which QML must have set before Init runs.
 */
#include "game_board/popups/ctrler_dico_point.h"

namespace tavlin {

TAVLIN_QML_TYPE(CtrlerDicoPoint)

void CtrlerDicoPoint::Init(const QString& textPoint) { paragraph_->SetText(textPoint); }

}  // namespace tavlin

#include "moc_ctrler_dico_point.cpp"
