import QtQuick
import Tavlin

// A statistic: its name over both values, and between them whoever did better.
Item {
    id: line

    property alias controller: controller
    property alias key: name.key

    width: parent.width
    height: parent.height / 3

    EndOfGameStatController { id: controller; score1: mine; score2: theirs; image: loader; goImage: leader }
    Label { y: 4; width: parent.width; align: Text.AlignHCenter; size: Theme.caption; color: Theme.inkSoft; UiLocalize { id: name } }
    Label { anchors.centerIn: leader; visible: !leader.visible; text: "="; size: Theme.heading; color: Theme.inkFaint }
    Avatar { id: leader; objectName: "leader"; anchors.horizontalCenter: parent.horizontalCenter; y: 60; width: 80; height: 80; visible: false; RawImageLoader { id: loader } }
    Label { id: mine; anchors { right: leader.left; rightMargin: 36; verticalCenter: leader.verticalCenter } size: Theme.title; rich: true; bold: false }
    Label { id: theirs; anchors { left: leader.right; leftMargin: 36; verticalCenter: leader.verticalCenter } size: Theme.title; rich: true; bold: false }
}
