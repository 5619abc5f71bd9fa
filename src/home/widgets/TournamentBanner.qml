import QtQuick
import Tavlin

// The slab of the league's and the cup's banner.
Clickable {
    id: banner

    property color color: Theme.navy
    property alias radius: slab.radius
    default property alias content: slab.content

    width: parent.width
    height: parent.height

    data: [
        Slab {
            id: slab
            anchors.fill: parent
            sunk: banner.pressed
            color: banner.hovered ? Qt.lighter(banner.color, 1.2) : banner.color
        },
        SoundHelper { id: sound },
        Connections {
            target: banner
            function onClicked() { sound.PlayClickSound() }
        }
    ]
}
