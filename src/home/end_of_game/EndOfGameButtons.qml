import QtQuick
import Tavlin

// The ways on from a finished game.
Column {
    id: buttons

    required property EndOfGameView view
    property alias offer: offer

    component Pattern: BetPattern {
        anchors { fill: parent; bottomMargin: Theme.edge }
        color: Theme.clear
    }

    spacing: 16

    RematchOffer {
        id: offer
        rematchButton: rematch
        rematchText: rematchText
        continueButton: proceed
        cantRematch: cantRematch
        specialBetContainer: special
        specialBetName: betName
        specialBetTimer: timer
        specialBetTimerValue: timer.label
        crazyTimeRematchPattern: crazyTime
        happyHourRematchPattern: happyHour
        modeSevenRematchPattern: modeSeven
    }
    Paragraph { id: cantRematch; objectName: "cantRematch"; size: Theme.caption; UiLocalize { key: "Txt.EndOfGame.CantRematch" } }
    Row {
        id: special
        objectName: "specialBet"
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.gap

        Label { id: betName }
        BetTimer { id: timer; objectName: "timer"; size: Theme.body; ink: Theme.inkSoft }
    }
    Row {
        id: row
        width: parent.width
        spacing: Theme.gap

        Button {
            id: replay
            objectName: "replay"
            width: 380
            color: Theme.card
            icon: "movie"
            onClicked: { buttons.view.PlayClickSound(); buttons.view.OpenReplay() }
            UiLocalize { key: "Txt.EndOfGame.Replay" }
        }
        Button {
            id: rematch
            objectName: "rematch"
            width: row.width - replay.width - row.spacing
            onClicked: { buttons.view.PlayClickSound(); buttons.view.Rematch() }
            UiLocalize { id: rematchText; key: "Txt.EndOfGame.Rematch" }
            Pattern { id: crazyTime; kind: "crazyTime" }
            Pattern { id: happyHour; kind: "happyHour" }
            Pattern { id: modeSeven; kind: "modeSeven" }
        }
        Button {
            id: proceed
            objectName: "continue"
            width: rematch.width
            onClicked: { buttons.view.PlayClickSound(); buttons.view.GoToMenu() }
            UiLocalize { key: "Txt.EndOfGame.Continue" }
        }
    }
}
