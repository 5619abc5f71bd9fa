import QtQuick
import Tavlin

// The new-game button while a special bet runs.
Clickable {
    id: button

    // In turn: standard, pro, crazy time, happy hour, mode seven, flash.
    property int betType: 0
    readonly property color color: [Theme.card, Theme.navy, Theme.pink, Theme.mint, Theme.purple, Theme.gold][betType]
    readonly property string icon: ["add", "stars", "whatshot", "sentiment_very_satisfied", "casino", "flash_on"][betType]

    CtrlerButtonNewGameSpecialBet {
        iconBackground: disc
        iconForeground: glyph
        betName: betName
        timer: timer
        inked: [title, betName, clock, timer, arrow]
        onBetSet: type => button.betType = type
    }

    Slab {
        anchors.fill: parent
        sunk: button.pressed
        color: button.hovered ? Qt.lighter(button.color, 1.1) : button.color

        Box {
            id: disc
            x: 32
            anchors.verticalCenter: parent.verticalCenter
            width: 104
            height: 104
            radius: 52
            Icon { id: glyph; anchors.centerIn: parent; name: button.icon; size: 68 }
        }
        Label {
            id: title
            x: 164
            y: 18
            width: clock.x - x - Theme.gap
            size: Theme.heading
            UiLocalize { key: "Txt.Home.Party.NewGame" }
        }
        Label {
            id: betName
            objectName: "betName"
            x: title.x
            y: 84
            width: title.width
            size: Theme.caption
            italic: button.icon === "flash_on"
        }
        Icon {
            id: clock
            anchors { right: timer.left; rightMargin: 8; verticalCenter: parent.verticalCenter }
            name: "timer"
            size: 44
        }
        Label {
            id: timer
            anchors { right: arrow.left; verticalCenter: parent.verticalCenter }
            size: Theme.caption
        }
        Icon {
            id: arrow
            anchors { right: parent.right; rightMargin: 20; verticalCenter: parent.verticalCenter }
            name: "chevron_right"
        }
    }
}
