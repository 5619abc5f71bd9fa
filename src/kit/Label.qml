import QtQuick
import Tavlin

// A text in the game's font. Its properties are those of engine/ui/label.h.
LabelBase {
    family: Theme.font
    size: Theme.body
    color: Theme.ink
}
