import QtQuick
import Tavlin

// The looks of a row in the list of bets; the rows that use it add their controller.
CardButton {
    id: entry

    property alias name: name
    property alias timer: timer
    property alias bet: bet
    property alias gain: gain
    property alias locked: locked
    property alias unlocked: unlocked
    property alias level: level
    property color captionColor: Theme.inkSoft

    width: parent.width
    height: 168

    Item {
        anchors.fill: parent
        opacity: locked.visible ? 0.45 : 1

        Column {
            x: Theme.margin
            anchors.verticalCenter: parent.verticalCenter

            Label { id: name; width: 270 }
            BetTimer { id: timer; objectName: "timer"; visible: false; size: Theme.caption }
        }
        BetAmount { id: bet; x: 300; y: 22; width: 240; key: "Txt.Bet.Stake"; tinted: true; captionColor: entry.captionColor }
        BetAmount { id: gain; x: 560; y: 22; width: 240; key: "Txt.Bet.Gain"; tinted: true; captionColor: entry.captionColor }
    }
    Box {
        id: unlocked
        anchors { right: parent.right; rightMargin: 36; verticalCenter: parent.verticalCenter }
        width: 96
        height: width
        radius: width / 2
        color: Theme.primary

        Icon { anchors.centerIn: parent; name: "play_arrow"; color: Theme.light }
    }
    Box {
        id: locked
        objectName: "locked"
        anchors.fill: unlocked
        radius: width / 2
        color: Theme.paperDeep

        Icon { anchors.centerIn: parent; name: "lock"; size: 56 }
        LevelBadge { id: level; x: 56; y: 52; width: 56; height: 56 }
    }
}
