import QtQuick
import Tavlin

// What the rows of the lists of opponents have in common: an avatar and a name over a rule.
Item {
    property alias avatar: avatar
    property alias name: name

    anchors.fill: parent

    PlayerAvatar { id: avatar; x: 32; anchors.verticalCenter: parent.verticalCenter; width: 112; height: 112 }
    Label { id: name; x: 176; width: parent.width - x - 280; height: parent.height }
    Rectangle { anchors { left: name.left; right: parent.right; rightMargin: 32; bottom: parent.bottom } height: 3; color: Theme.paper }
}
