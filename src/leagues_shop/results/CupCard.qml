import QtQuick
import Tavlin

// The card of a cup's popups: its badge in front of its city's picture. Its children follow.
PopupFrame {
    property alias pattern: pattern
    property alias badge: badge

    color: Theme.navy
    title.color: Theme.light
    column.spacing: Theme.gap

    Picture {
        width: parent.width
        height: 380
        radius: Theme.radius
        fit: Picture.Cover

        BasicImageLoader { id: pattern }
        Picture {
            objectName: "badge"
            anchors.centerIn: parent
            width: 320
            height: width
            source: "leagues/trophy"

            BasicImageLoader { id: badge }
        }
    }
}
