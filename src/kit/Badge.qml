import QtQuick
import Tavlin

// A small count or mark, usually on the corner of something.
Box {
    id: badge

    property alias text: label.text
    property alias label: label

    implicitWidth: Math.max(height, label.implicitWidth + height * 0.5)
    implicitHeight: 52
    radius: height / 2
    color: Theme.pink

    Label {
        id: label
        anchors.centerIn: parent
        size: badge.height * 0.6
        color: Theme.inkOn(badge.color)
    }
}
