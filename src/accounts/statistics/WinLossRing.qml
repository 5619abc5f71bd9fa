import QtQuick
import Tavlin

// The ring of wins and losses between its two percentages.
Card {
    id: card

    component Share: Column {
        id: share

        property alias percent: percent
        property alias amount: amount
        property color color

        anchors.verticalCenter: parent.verticalCenter
        width: 300

        Row {
            anchors.horizontalCenter: parent.horizontalCenter

            Label { id: percent; size: 92; color: share.color }
            Label { y: 40; text: "%"; size: Theme.heading; color: share.color }
        }
        Label { id: amount; width: parent.width; align: Text.AlignHCenter; size: Theme.caption; color: Theme.inkSoft }
    }

    objectName: "winLossRing"
    width: parent.width
    height: 400

    ProfileCamembertController {
        imageVictory: victory
        imageDefeat: defeat
        imageNoGames: noGames
        imageBackground: hole
        containerTotalGamesText: totalBox
        txtPercentWon: won.percent
        txtPercentLose: lost.percent
        txtAmountWonGames: won.amount
        txtAmountLoseGames: lost.amount
        txtAmountTotalGames: total
        txtAmountTotalGamesLabel: totalLabel
    }
    Share { id: won; x: 20; color: Theme.blueDark }
    Item {
        anchors.centerIn: parent
        width: 320
        height: width

        RingArc { id: noGames; anchors.fill: parent; thickness: 120; color: Theme.paperDeep }
        RingArc { id: victory; anchors.fill: parent; thickness: 120; color: Theme.blue; clockwise: false }
        RingArc { id: defeat; anchors.fill: parent; thickness: 120; color: Theme.pink }
        Box { id: hole; anchors { fill: parent; margins: 44 } radius: width / 2 }
        Column {
            id: totalBox
            anchors.centerIn: parent
            width: 190
            spacing: -8

            Label { id: total; width: parent.width; align: Text.AlignHCenter; size: 76 }
            Label { id: totalLabel; width: parent.width; align: Text.AlignHCenter; size: Theme.caption; color: Theme.inkSoft }
        }
    }
    Share { id: lost; x: card.width - width - 20; color: Theme.pinkDark }
}
