import QtQuick
import Tavlin

// A statistic: its name over both values, and beside the better one the picture of whoever made it.
Item {
    id: line

    property alias controller: controller
    property alias key: name.key

    width: parent.width
    height: parent.height / 3

    EndOfGameStatController { id: controller; score1: mine; score2: theirs; image: loader; goImage: leader }
    Label { y: 4; width: parent.width; align: Text.AlignHCenter; size: Theme.caption; color: Theme.inkSoft; UiLocalize { id: name } }
    // The values keep their places; the picture of whoever did better stands on that side.
    Item { id: middle; anchors.horizontalCenter: parent.horizontalCenter; y: 60; width: 80; height: 80 }
    Label { anchors.centerIn: middle; visible: !leader.visible; text: "="; size: Theme.heading; color: Theme.inkFaint }
    Label { id: mine; anchors { right: middle.left; verticalCenter: middle.verticalCenter } size: Theme.title; rich: true; bold: false }
    Label { id: theirs; anchors { left: middle.right; verticalCenter: middle.verticalCenter } size: Theme.title; rich: true; bold: false }
    Avatar {
        id: leader
        objectName: "leader"
        x: controller.firstLeads ? mine.x - width - 16 : theirs.x + theirs.width + 16
        y: middle.y
        width: 80
        height: 80
        visible: false

        RawImageLoader { id: loader }
    }
}
