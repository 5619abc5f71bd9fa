import QtQuick
import Tavlin

// The reward of a bracket of ranks, as a row of a table.
Item {
    width: parent.width
    height: 128

    Leagues_RewardsEntry { rank: rank; coins: coins.label; jokers: jokers.label; plus: plus; separator: line }
    Label { id: rank; x: Theme.margin; height: parent.height }
    Row {
        anchors { right: parent.right; rightMargin: Theme.margin; verticalCenter: parent.verticalCenter }
        spacing: 12

        Chip { id: coins; picture: "icons/coin" }
        Label { id: plus; height: coins.height; text: "+" }
        Chip { id: jokers; picture: "icons/joker" }
    }
    Rectangle { id: line; anchors.bottom: parent.bottom; width: parent.width; height: 2; color: Theme.line }
}
