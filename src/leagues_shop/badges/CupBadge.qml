import QtQuick
import Tavlin

// The badge of a cup over its city's name. It is hidden until `controller.Init`.
Item {
    objectName: "cupBadge"
    height: 250
    visible: false

    CupBadgeController { badgeImage: loader; cityName: city; counter: counter; counterLabelText: counter.label }
    Picture {
        id: badge
        anchors.horizontalCenter: parent.horizontalCenter
        width: 180
        height: width
        source: "leagues/trophy"

        BasicImageLoader { id: loader }
    }
    Badge { id: counter; anchors { right: badge.right; bottom: badge.bottom } color: Theme.navy }
    Label { id: city; y: badge.height + 10; width: parent.width; align: Text.AlignHCenter; size: Theme.small; color: Theme.inkSoft }
}
