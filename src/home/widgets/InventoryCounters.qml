import QtQuick
import Tavlin

// The player's coins and jokers, each a way into the shop.
Row {
    property alias coinsBadge: coins.badge
    property alias jokersBadge: jokers.badge

    spacing: Theme.gap

    component Counter: Clickable {
        id: counter

        property alias picture: chip.picture
        property alias label: chip.label
        property alias badge: badge

        width: Math.max(220, chip.implicitWidth + 56)
        height: chip.height

        Chip {
            id: chip
            width: counter.width
            Highlight { control: counter }
        }
        Icon {
            anchors { right: parent.right; rightMargin: 20; verticalCenter: parent.verticalCenter }
            name: "add_circle"
            size: 48
            color: Theme.primary
        }
        NewsDot { id: badge; x: counter.width - 26; y: -4; visible: false }
    }

    CtrlerInventory { id: controller; coins: coins.label; jokers: jokers.label }
    SoundHelper { id: sound }

    Counter {
        id: coins
        objectName: "coins"
        picture: "icons/coin"
        onClicked: { sound.PlayClickSound(); controller.ClickOnCoins() }
    }
    Counter {
        id: jokers
        objectName: "jokers"
        picture: "icons/joker"
        onClicked: { sound.PlayClickSound(); controller.ClickOnJoker() }
    }
}
