import QtQuick
import Tavlin

// The templates and the cup shelf of a profile's statistics, which `controller` fills.
Column {
    property ProfileStatsController controller
    readonly property alias badges: cupBadges.controller
    readonly property var shelves: [lowShelf, middleShelf, topShelf]

    readonly property Component ring: Component { WinLossRing {} }
    readonly property Component cup: Component { CupSlot {} }
    readonly property Component coins: Component {
        Card {
            width: parent.width
            height: 140

            StatsValueController { txtValue: amount }
            Picture { x: Theme.margin; anchors.verticalCenter: parent.verticalCenter; width: 72; height: width; source: "icons/coin" }
            Label { x: 140; width: amount.x - x; height: parent.height; UiLocalize { key: "Txt.Profile.CoinsWon" } }
            Label { id: amount; objectName: "coinsWon"; x: parent.width - width - Theme.margin; height: parent.height; size: Theme.heading }
        }
    }

    width: parent.width
    spacing: 16

    SectionTitle { key: "Txt.Profile.Section.Cups" }
    Card {
        objectName: "cupShelf"
        width: parent.width
        height: rows.height + 56

        Column {
            id: rows
            anchors.centerIn: parent
            spacing: 20

            Row { id: topShelf; anchors.horizontalCenter: parent.horizontalCenter }
            Row { id: middleShelf; anchors.horizontalCenter: parent.horizontalCenter }
            Row { id: lowShelf; anchors.horizontalCenter: parent.horizontalCenter }
        }
    }
    SectionTitle { key: "Txt.Profile.Section.Badges" }
    Card {
        width: parent.width
        height: cupBadges.height + 2 * cupBadges.y

        CupBadges { id: cupBadges; x: Theme.gap; y: Theme.margin; width: parent.width - 2 * x }
    }
}
