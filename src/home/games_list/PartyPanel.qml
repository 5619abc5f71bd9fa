import QtQuick
import Tavlin

// The games tab of the home screen.
Item {
    objectName: "partyPanel"
    anchors.fill: parent

    component Group: Column {
        property alias key: heading.key
        property alias ink: label.color

        width: parent.width
        visible: false
        spacing: 20

        Label {
            id: label
            x: 16
            width: parent.width - 2 * x
            height: 56
            color: Theme.inkSoft
            UiLocalize { id: heading }
        }
    }

    CtrlerPartyPanel {
        id: controller
        gameRow: Component { GameRow {} }
        rowHeight: 176
        yourTurnContainer: yourTurn
        theirTurnContainer: theirTurn
        sameDeviceContainer: sameDevice
        yourTurnColor: Theme.card
        theirTurnColor: Qt.tint(Theme.paper, Qt.alpha(Theme.card, 0.7))
        sameDeviceColor: Theme.card
        emptyHint: emptyHint
        swipeHint: swipeHint
        layoutRoots: [yourTurn, theirTurn, sameDevice, groups]
        scroll: scroll
        pullToRefresh: pullToRefresh
        separator: separator
        staticNewGameContainer: pinned
        newGameButtons: [newGame.plain, pinnedNewGame.plain]
        specialBetButtons: [newGame.special, pinnedNewGame.special]
    }
    SuggestionSection {
        container: suggestions
        row: Component { SuggestionRow {} }
        color: Theme.bluePale
    }
    TournamentBannerSlot { container: tournament }
    SoundHelper { id: sound }

    Item {
        id: tournament
        x: Theme.margin
        width: parent.width - 2 * x
        height: 188
        visible: false
    }

    Item {
        id: list
        objectName: "gamesList"
        anchors { fill: parent; topMargin: tournament.visible ? tournament.height + Theme.gap : 0 }
        clip: true

        KesScrollRect {
            id: scroll
            content: content
            onValueChanged: controller.OnScrollRectContentPosition()
        }
        PullToRefresh { id: pullToRefresh; scroll: scroll; marker: spinner.marker; spinner: spinner.animator }

        RefreshSpinner {
            id: spinner
            x: (list.width - width) / 2
            onStopped: pullToRefresh.OnAnmRefreshEnd()
        }

        Item {
            id: content
            width: list.width
            // Never so short that dragging it upwards could uncover the spinner.
            height: Math.max(list.height, groups.height)

            Column {
                id: groups
                x: Theme.margin
                width: content.width - 2 * x
                spacing: 40
                bottomPadding: Theme.margin

                NewGameButtons {
                    id: newGame
                    width: parent.width
                    onClicked: { sound.PlayClickSound(); controller.HandleNewGameClick() }

                    Box { id: separator; y: parent.height + Theme.gap; width: parent.width; height: 4; color: Theme.paperDeep }
                }
                Group { id: yourTurn; objectName: "yourTurn"; key: "Txt.Home.Party.YourTurn"; ink: Theme.blueDark }
                EmptyGamesHint { id: emptyHint; visible: false }
                Group { id: suggestions; objectName: "suggestions"; key: "Txt.Home.Party.Suggestion" }
                Group { id: theirTurn; objectName: "theirTurn"; key: "Txt.Home.Party.TheirTurn" }
                Group { id: sameDevice; objectName: "sameDevice"; key: "Txt.Home.Party.SameDevice" }
                Paragraph {
                    id: swipeHint
                    visible: false
                    size: Theme.small
                    UiLocalize { key: "Txt.Home.Party.SwipeHint" }
                }
            }
        }

        // Not a Rectangle: the software renderer forgets to erase what moves behind an opaque item.
        Box {
            id: pinned
            width: parent.width
            height: pinnedNewGame.height + Theme.gap
            visible: false
            color: Theme.paper

            NewGameButtons {
                id: pinnedNewGame
                x: Theme.margin
                width: groups.width
                onClicked: newGame.clicked()
            }
            Box { y: parent.height; width: parent.width; height: 4; color: Theme.paperDeep }
        }
    }
}
