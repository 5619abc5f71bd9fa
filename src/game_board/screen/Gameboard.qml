// Template: prefabs/views/Gameboard
import QtQuick
import Tavlin

Page {
    id: page

    // The height that is left over, which is shared out between the bar, the board and the footer.
    readonly property real slack: height - bar.height - area.height - footer.height
    readonly property color ink: area.skin.colors.GAMEBOARD_MENU_PICTO

    component Panel: GameboardPanel {
        property alias key: localize.key

        onCloseClicked: view.HideCurrentPopup()

        UiLocalize { id: localize }
    }

    color: area.skin.colors.BACK

    GameboardView {
        id: view

        sidepanelToUseBack: [menu, chat]
        popupInitialPlay: initialPlay.animator
        popupAfterVortex: afterVortex.animator
        popupStarsInfos: starsInfo.animator
        popupVortexInfos: vortexInfo.animator
        popupNoHintInfos: noHint.animator
        popupBadWord: badWord.animator
        popupBadWordText: badWord.label
        footer: footer.manager
        gameCanvasGroups: [playingArea]
        backButtonRoot: back
        resignButtonRoot: menu.resignRow
        highlightedBackButtonRoot: highlightedBack
    }
    GameboardController {
        id: game

        view: view
        boardLettersBuilder: area.boardLettersBuilder
        rackLettersBuilder: area.rackLettersBuilder
        betBuilder: area.betBuilder
        playerScoreBuilder: area.playerScoreBuilder
        opponentScoreBuilder: area.opponentScoreBuilder
        footerManager: footer.manager
        gameboardAnimManager: area.animManager
        deltaAnimator: area.deltaAnimator
        groupToDisableDuringAnimation: [area.board, area.rack, footer]
        scoreIconOverlays: [area.scoreIcons[0], area.scoreIcons[1]]
    }
    AnimableActivationComponent {}

    Item {
        id: playingArea

        anchors.fill: parent

        GameboardFooter {
            id: footer

            y: page.height - height - Math.round(page.slack * 0.25)
            width: page.width
            // Half the room between the rack and the footer, so that the status stands between them.
            statusLift: Math.min(20, Math.round(page.slack * 0.1))
            controller: game
            ink: page.ink
            quiet: area.skin.colors.GAMEBOARD_DARK
            manager {
                rack: area.rackLettersBuilder
                board: area.boardLettersBuilder
                chatPanel: chatButton
                chatCounterPanel: unread
                chatCounterValue: unread.label
            }
            onTurnTaken: view.HideCurrentPopup()
        }
        PlayArea {
            id: area

            y: bar.height + Math.round(page.slack * 0.55)
            onLettersChanged: footer.manager.Invalidate()
            onPlayerClicked: view.HandleButtonMyProfile()
            onOpponentClicked: view.HandleButtonOpponentProfile()
            onStarClicked: view.ShowPopupStarsInfos()
            onVortexClicked: view.ShowPopupVortexInfos()

            ProfilePictureUpdater { rawImage: area.playerPicture }
        }
    }

    Item {
        id: bar

        x: 16
        y: Math.min(Math.round(page.slack * 0.2), Theme.gap)
        width: page.width - 2 * x
        height: 112

        IconButton {
            id: back

            objectName: "back"
            icon: "arrow_back"
            ink: page.ink
            onClicked: { view.PlayClickSound(); view.OnBackClicked() }
        }
        IconButton {
            id: highlightedBack

            objectName: "highlightedBack"
            icon: "arrow_back"
            color: Theme.primary
            ink: Theme.light
            onClicked: back.clicked()
        }
        Row {
            anchors.right: parent.right
            spacing: 8

            RewardedVideoButton {}
            IconButton {
                id: chatButton

                objectName: "openChat"
                icon: "chat_bubble"
                ink: page.ink
                onClicked: { view.PlayClickSound(); chat.panel.Show() }

                Badge { id: unread; objectName: "unread"; x: 62; y: 4; height: 46; visible: false }
            }
            IconButton {
                objectName: "gameMenu"
                icon: "more_vert"
                ink: page.ink
                onClicked: { view.PlayClickSound(); menu.panel.Show() }
            }
        }
    }

    Item {
        y: area.y - Theme.gap
        width: page.width
        height: area.board.y + 12

        Panel { id: initialPlay; objectName: "initialPlay"; icon: "touch_app"; key: "Txt.Gameboard.Panel.InitialPlay" }
        Panel { id: afterVortex; objectName: "afterVortex"; icon: "cyclone"; key: "Txt.Gameboard.Panel.AfterVortex" }
        Panel { id: starsInfo; objectName: "starsInfo"; icon: "star"; iconColor: Theme.gold; key: "Txt.Gameboard.Panel.Stars" }
        Panel { id: vortexInfo; objectName: "vortexInfo"; icon: "cyclone"; key: "Txt.Gameboard.Panel.Vortex" }
        Panel { id: noHint; objectName: "noHint"; icon: "lightbulb"; key: "Txt.Gameboard.Panel.NoHint" }
        GameboardPanel { id: badWord; objectName: "badWord"; icon: "error_outline"; color: Theme.danger; closable: false }
    }

    ChatPanel { id: chat; footerManager: footer.manager }
    GameboardMenu {
        id: menu

        onStarsChosen: view.ShowPopupStarsInfos()
        onVortexChosen: view.ShowPopupVortexInfos()
        onDictionaryChosen: footer.manager.OnClickDictionary()
        onResignChosen: game.AskToResign()
    }
}
