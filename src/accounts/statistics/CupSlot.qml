import QtQuick
import Tavlin

// One league's cup on a profile's shelf.
TrophySlot {
    id: slot

    property int level

    objectName: "cup" + level
    picture.source: "textures/league/cups/coupe_" + level
    picture.opacity: counter.visible ? 1 : 0.16

    ProfileCupController {
        cupLevel: slot.level
        cupImage: slot.picture
        cupName: slot.name
        counter: slot.counter
        counterLabelText: slot.count
        counterOutline: slot.counter
    }
}
