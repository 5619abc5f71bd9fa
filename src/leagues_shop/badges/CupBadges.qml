import QtQuick
import Tavlin

// The cups that a player has won, filled through `controller.SetBadges`.
Column {
    property alias controller: controller

    objectName: "cupBadges"
    width: parent.width

    ContainerBadgesController { id: controller; pager: pager; toggleGroup: dots }
    Item {
        id: view

        objectName: "badgePages"
        width: parent.width
        height: pages.height
        clip: true

        ScrollRect { id: pager; content: pages; enabled: dots.visible; horizontal: true; vertical: false; inertia: false }
        Row { id: pages; readonly property real pageWidth: view.width }
    }
    Row { id: dots; anchors.horizontalCenter: parent.horizontalCenter; visible: children.length > 1 }
    Paragraph {
        visible: controller.entryCount === 0
        size: Theme.caption

        UiLocalize { key: "Txt.Cup.Badges.None" }
    }
}
