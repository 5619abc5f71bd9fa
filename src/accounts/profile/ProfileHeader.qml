import QtQuick
import Tavlin

// The top of a profile: the picture with its level, over whatever is put inside.
Slab {
    id: header

    property alias avatar: avatar
    property alias loader: loader
    property alias backdrop: backdrop
    property alias level: level.apply
    property alias medal: medal.apply
    default property alias details: column.data

    signal pictureClicked

    width: parent.width
    height: column.y + column.height + 48 + edge
    color: Theme.navy

    content: [
        Picture { id: backdrop; anchors.fill: parent; visible: false; fit: Picture.Cover; radius: Theme.radius; opacity: 0.1 },
        Clickable {
            objectName: "picture"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 48
            width: 280
            height: width
            scale: pressed ? 0.97 : hovered ? 1.02 : 1
            onClicked: header.pictureClicked()

            Box { anchors.fill: parent; radius: width / 2 }
            Avatar {
                id: avatar
                anchors { fill: parent; margins: 10 }
                RawImageLoader { id: loader }
            }
            LevelBadge { id: level; x: 190; y: 180; width: 108; height: width }
            Medal { id: medal; x: -18; y: 180; width: 108; height: width }
        },
        Column { id: column; x: 48; y: 352; width: parent.width - 2 * x; spacing: 16 }
    ]
}
