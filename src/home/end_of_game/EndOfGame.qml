// Template: prefabs/views/EndOfGame
import QtQuick
import Tavlin

Page {
    id: page

    component Remark: Paragraph {
        property alias key: remark.key

        size: Theme.caption
        UiLocalize { id: remark }
    }

    EndOfGameView {
        id: screen
        title: title
        majorTitle: majorTitle
        gain: gain
        gainImage: coin
        gainContainer: prize
        gameboardScreenshot: lastLook
        player1: me.controller
        player2: them.controller
        stat1: played.controller
        stat2: taken.controller
        stat3: longest.controller
        boardLettersBuilder: board.letters
        addToFavoritesController: rival.controller
        rematchOffer: buttons.offer
        yourTurnTimeOver: yourTime
        hisTurnTimeOver: theirTime
        hisAbandon: abandon
    }
    ScrollColumn {
        id: list
        anchors { top: parent.top; bottom: buttons.top; bottomMargin: Theme.gap }
        width: parent.width
        column.bottomPadding: 0

        Item {
            width: parent.width
            height: Math.max(heading.height + 80, list.height - (scores.height + details.height + (rival.visible ? rival.height + Theme.gap : 0) + 2 * Theme.gap))

            // A title without a prize names the opponent who won.
            Picture { anchors.fill: parent; visible: prize.visible || !caption.visible; scale: banner.scale; source: "end_of_game/confetti" }
            Column {
                id: heading
                anchors { verticalCenter: parent.verticalCenter; verticalCenterOffset: 16 }
                width: parent.width
                spacing: 8

                Label { id: banner; objectName: "majorTitle"; x: 90; width: parent.width - 2 * x; align: Text.AlignHCenter; size: Theme.display; UiLocalize { id: majorTitle; key: "Txt.EndOfGame.Winner" } }
                Paragraph { id: caption; objectName: "title"; UiLocalize { id: title; key: "Txt.EndOfGame.WinnerIs" } }
                Row {
                    id: prize
                    objectName: "gain"
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 16

                    Label { id: gain; size: Theme.display * 0.85 }
                    Picture { id: coin; anchors.verticalCenter: gain.verticalCenter; width: 88; height: 88; source: "bets/coin_stencil" }
                }
                Remark { id: yourTime; objectName: "yourTurnTimeOver"; key: "Txt.EndOfGame.YourTimeOver" }
                Remark { id: theirTime; objectName: "hisTurnTimeOver"; key: "Txt.EndOfGame.TheirTimeOver" }
                Remark { id: abandon; objectName: "abandon"; key: "Txt.EndOfGame.Abandon" }
            }
        }
        Card {
            id: scores
            width: parent.width
            height: 300

            EndOfGamePlayer { id: me; objectName: "me" }
            EndOfGamePlayer { id: them; objectName: "them"; x: width; mirrored: true }
        }
        Card {
            id: details
            width: parent.width
            height: 540

            Item {
                id: miniature
                x: 30
                y: x
                width: details.height - 2 * y
                height: width
                Scene.blocksRaycasts: false

                BoardGrid { id: board; transformOrigin: Item.TopLeft; scale: miniature.width / width }
            }
            Column {
                anchors { left: miniature.right; right: parent.right; top: miniature.top; bottom: miniature.bottom; leftMargin: Theme.gap; rightMargin: Theme.gap }

                EndOfGameStat { id: played; objectName: "played"; key: "Txt.EndOfGame.Stat.Played" }
                EndOfGameStat { id: taken; objectName: "taken"; key: "Txt.EndOfGame.Stat.Taken" }
                EndOfGameStat { id: longest; objectName: "longest"; key: "Txt.EndOfGame.Stat.Longest" }
            }
        }
        EndOfGameRival { id: rival }
    }
    EndOfGameButtons {
        id: buttons
        view: screen
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.margin }
    }
    IconButton {
        objectName: "close"
        x: Theme.gap
        y: 28
        icon: "close"
        onClicked: { screen.PlayClickSound(); screen.GoToMenu() }
    }
    // The board as the player left it, which dissolves into the result.
    Picture {
        id: lastLook
        width: parent.width
        height: page.Window.width > 0 ? width * page.Window.height / page.Window.width : 0
        visible: opacity > 0
        Scene.blocksRaycasts: false

        Animator {
            AnimState {
                name: "Dissolve"; duration: 0.5
                Track { property: "opacity"; keys: [[0.3, 1], [1, 0]] }
                Track { target: banner; property: "scale"; keys: [[0.3, 0.6], [1, 1, Easing.OutBack]] }
            }
        }
    }
}
