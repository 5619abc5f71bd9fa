import QtQuick
import Tavlin

// A player's picture at full size. A click anywhere is meant to close it.
Clickable {
    property alias picture: picture

    objectName: "widePicture"
    anchors.fill: parent

    Rectangle { anchors.fill: parent; color: Theme.navy; opacity: 0.95 }
    Box { anchors { fill: picture; margins: -14 } radius: width / 2 }
    Avatar { id: picture; anchors.centerIn: parent; width: 860; height: width }
    Icon { anchors { top: parent.top; right: parent.right; margins: 48 } name: "close"; size: 76; color: Theme.light }
}
