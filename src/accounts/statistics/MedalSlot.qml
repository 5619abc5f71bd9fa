import QtQuick
import Tavlin

// One kind of medal on a shelf.
TrophySlot {
    id: slot

    property alias medalType: controller.medalType

    picture.source: "textures/medals/best_player"
    picture.opacity: 0.16

    ProfileMedalController {
        id: controller
        medalImageBestPlayer: bestPlayer
        medalImageMostActive: mostActive
        medalImageSlot: slot.picture
        medalName: slot.name
        counter: slot.counter
        counterLabelText: slot.count
    }
    Picture { id: bestPlayer; anchors.fill: slot.picture; z: -1; visible: false; source: "textures/medals/best_player" }
    Picture { id: mostActive; anchors.fill: slot.picture; z: -1; visible: false; source: "textures/medals/most_active" }
}
