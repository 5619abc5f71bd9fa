/*
 * Makes the effect list known to QML, where templates fill it.
 */
#include "shell/sound/sound_list.h"

namespace tavlin {

TAVLIN_QML_TYPE(SoundList)

}  // namespace tavlin

#include "moc_sound_list.cpp"
