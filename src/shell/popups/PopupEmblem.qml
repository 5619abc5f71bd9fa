import QtQuick
import Tavlin

// A large icon, or one of our pictures, on a pale disc, to give a popup a face.
Box {
    id: emblem

    property alias icon: glyph.name
    property alias picture: art.source
    property color tint: Theme.blue

    anchors.horizontalCenter: parent.horizontalCenter
    width: 200
    height: width
    radius: width / 2
    color: Qt.alpha(tint, 0.14)

    Icon {
        id: glyph
        anchors.centerIn: parent
        visible: art.empty
        size: emblem.width * 0.58
        color: emblem.tint
    }
    Picture {
        id: art
        anchors.centerIn: parent
        visible: !empty
        width: emblem.width * 0.78
        height: width
    }
}
