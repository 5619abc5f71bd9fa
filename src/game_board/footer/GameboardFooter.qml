import QtQuick
import Tavlin

// A line of status over either the buttons of the player's turn or a way to another game.
Item {
    id: footer

    required property GameboardController controller
    property alias manager: manager
    required property color ink
    // The face of the buttons that are not the main one.
    required property color quiet
    // How far the status may rise from the buttons into the room above the footer.
    property real statusLift: 0

    // The player has ended the turn, or has tried to.
    signal turnTaken

    component Status: Label {
        anchors.fill: parent
        visible: false
        align: Text.AlignHCenter
    }
    component OtherGameButton: Button {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 560
    }

    height: status.height + Theme.buttonHeight + Theme.gap

    GameboardFooterManager {
        id: manager

        gameboardController: footer.controller
        newPartyContainer: newGame
        nextPartyContainer: nextGame
        yourTurnPanel: yourTurn
        yourTurnButtons: [help, main]
        opponentTurnPanel: opponentTurn
        localizeOpponent: opponent
        localizeNoOpponent: noOpponent
        localizeRemoteAi: computer
        localizeRemoteAiCountdown: computerCountdown
        playerTimerText: timer
        skipButton: skip
        cancelButton: cancel
        shuffleButton: shuffle
        validateButton: validate
        hintButton: hint
        autoPlayButton: autoplay
        hintPriceContainer: hint.price
        autoplayPriceContainer: autoplay.price
    }
    SoundHelper { id: sound }
    Animator {
        AnimState { name: "Away" }
        AnimState {
            name: "SlideIn"; duration: 0.25; next: "Shown"

            StateMachineGameboardFooterBehavior { stateEnter: StateMachineGameboardFooterBehavior.HIDDEN }
            Track { target: yourTurn; property: "y"; keys: [[0, buttons.height + Theme.gap], [1, 0, Easing.OutCubic]] }
        }
        AnimState { name: "Shown" }
        AnimTransition { from: "Away"; to: "SlideIn"; when: "YourTurn" }
        AnimTransition { from: "Shown"; to: "Away"; when: "!YourTurn" }
    }

    Item {
        id: status

        objectName: "status"
        x: Theme.margin
        y: -footer.statusLift
        width: footer.width - 2 * x
        height: 60

        Status { id: opponent; color: footer.ink; UiLocalize { key: "Txt.Gameboard.Footer.OpponentTurn" } }
        Status { id: noOpponent; color: footer.ink; UiLocalize { key: "Txt.Gameboard.Footer.NoOpponent" } }
        Status { id: computer; color: footer.ink; UiLocalize { key: "Txt.Gameboard.Footer.RemoteAi" } }
        Status {
            id: computerCountdown

            color: footer.ink

            UiLocalize { key: "Txt.Gameboard.Footer.RemoteAi.Countdown" }
            UiLocalizeCountdown {}
        }
        Status {
            id: timer

            objectName: "moveTimer"
            size: Theme.heading

            Icon {
                x: (timer.width - timer.implicitWidth) / 2 - width - 8
                anchors.verticalCenter: parent.verticalCenter
                visible: timer.text !== ""
                name: "timer"
                size: 52
                color: timer.color
            }
        }
    }

    Item {
        id: buttons

        x: Theme.gap
        y: status.height
        width: footer.width - 2 * x
        height: Theme.buttonHeight
        opacity: enabled ? 1 : 0.5

        Behavior on opacity { NumberAnimation { duration: Theme.quick } }

        Item {
            id: opponentTurn

            anchors.fill: parent
            visible: false

            OtherGameButton {
                id: newGame

                objectName: "footerNewGame"
                color: footer.quiet
                icon: "add"
                onClicked: { sound.PlayClickSound(); manager.OnNewParty() }

                UiLocalize { key: "Txt.Gameboard.Footer.NewGame" }
            }
            OtherGameButton {
                id: nextGame

                objectName: "footerNextGame"
                color: footer.quiet
                icon: "skip_next"
                onClicked: { sound.PlayClickSound(); manager.OnNextParty() }

                UiLocalize { key: "Txt.Gameboard.Footer.NextGame" }
            }
        }

        Item {
            id: yourTurn

            readonly property real spacing: 20
            readonly property real firstWidth: width - main.width - spacing
                                               - (hint.visible || autoplay.visible ? help.width + spacing : 0)

            width: parent.width
            height: parent.height
            visible: false

            Button {
                id: skip

                objectName: "skip"
                width: yourTurn.firstWidth
                color: footer.quiet
                onClicked: { sound.PlayClickSound(); footer.turnTaken(); footer.controller.SkipTurn() }

                UiLocalize { key: "Txt.Gameboard.Footer.Skip" }
            }
            Button {
                id: cancel

                objectName: "takeBack"
                width: yourTurn.firstWidth
                color: footer.quiet
                onClicked: { sound.PlayClickSound(); footer.controller.Cancel() }

                UiLocalize { key: "Txt.Gameboard.Footer.Cancel" }
            }
            Row {
                id: help

                anchors { right: main.left; rightMargin: yourTurn.spacing }
                spacing: yourTurn.spacing

                HelpButton {
                    id: hint

                    objectName: "hint"
                    face: footer.quiet
                    icon: "lightbulb"
                    onClicked: { sound.PlayClickSound(); footer.controller.OnClickUseHint() }
                }
                HelpButton {
                    id: autoplay

                    objectName: "autoplay"
                    face: footer.quiet
                    icon: "auto_fix_high"
                    onClicked: { sound.PlayClickSound(); footer.controller.ClickUseAutoplay() }
                }
            }
            Item {
                id: main

                anchors.right: parent.right
                width: validate.width
                height: parent.height

                TurnButton {
                    id: shuffle

                    objectName: "shuffle"
                    icon: "shuffle"
                    key: "Txt.Gameboard.Footer.Shuffle"
                    onClicked: footer.controller.Shuffle()
                }
                TurnButton {
                    id: validate

                    objectName: "playWord"
                    icon: "check"
                    key: "Txt.Gameboard.Footer.Play"
                    onClicked: { sound.PlayClickSound(); footer.turnTaken(); footer.controller.PlayWord() }
                }
            }
        }
    }
}
