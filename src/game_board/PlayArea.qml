import QtQuick
import Tavlin

// All that the game screen and the replay share: the score panels with the gain between them, the
// board, the rack, the score preview and the layer in which things fly. Its size never changes.
Item {
    id: area

    readonly property alias board: grid
    readonly property alias rack: tray
    readonly property alias skin: grid.skin
    readonly property alias boardBuilder: grid.builder
    readonly property alias boardLettersBuilder: grid.letters
    readonly property alias rackLettersBuilder: tray.letters
    readonly property alias betBuilder: betBuilder
    readonly property alias playerPicture: player.picture
    readonly property alias playerScoreBuilder: player.builder
    readonly property alias opponentScoreBuilder: opponent.builder
    readonly property alias animManager: animManager
    readonly property alias deltaAnimator: deltaAnimator
    readonly property list<Item> scoreIcons: [pointsIcon, stealIcon]

    signal lettersChanged
    signal playerClicked
    signal opponentClicked
    signal starClicked
    signal vortexClicked

    function hidePreview() {
        pointsIcon.visible = false
        stealIcon.visible = false
    }

    function showPreview(cell, column, playerColor, opponentColor) {
        pointsIcon.mover.MoveIcon(playerColor, opponentColor)
        stealIcon.mover.MoveIcon(playerColor, opponentColor)
        grid.letters.ComputeScore()
        bubbles.Place(cell, column)
    }

    width: 1080
    height: 1428

    Chip {
        id: gain

        objectName: "gain"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 20
        width: Math.min(implicitWidth, 200)
        height: 68
        visible: false
        picture: "icons/coin"
        color: grid.skin.colors.GAMEBOARD_DARK

        BetBuilder { id: betBuilder; gainText: gain.label }
    }

    ScorePanel { id: player; objectName: "playerPanel"; x: grid.x; skin: grid.skin; onClicked: area.playerClicked() }
    ScorePanel {
        id: opponent

        objectName: "opponentPanel"
        anchors.right: grid.right
        mirrored: true
        skin: grid.skin
        onClicked: area.opponentClicked()
    }

    BoardGrid {
        id: grid

        objectName: "board"
        x: 18
        y: 185
        letters {
            rackLettersBuilder: tray.letters
            rackDropHandler: tray.dropHandler
            onLetterDropped: (cell, column, mine, theirs) => area.showPreview(cell, column, mine, theirs)
            onLetterDrag: area.hidePreview()
            onLetterHide: area.hidePreview()
            onLettersChanged: area.lettersChanged()
            onIconScore: points => pointsIcon.score.Score(points)
            onVictoryLiveScore: pointsIcon.score.Victory()
            onStealScore: letters => stealIcon.score.Score(letters)
            onLetterHideStealScore: stealIcon.visible = false
        }
        onStarClicked: area.starClicked()
        onVortexClicked: area.vortexClicked()
    }

    LetterRack {
        id: tray

        objectName: "rack"
        x: grid.x
        anchors.bottom: parent.bottom
        skin: grid.skin
        letters {
            boardLettersBuilder: grid.letters
            onLetterDropped: (cell, column, mine, theirs) => area.showPreview(cell, column, mine, theirs)
            onLetterDrag: area.hidePreview()
            onLetterHide: area.hidePreview()
            onLettersChanged: area.lettersChanged()
        }
    }

    Item {
        id: air

        anchors.fill: parent
        Scene.blocksRaycasts: false

        LiveScoreIcon { id: pointsIcon; objectName: "pointsIcon" }
        LiveScoreIcon { id: stealIcon; objectName: "stealIcon"; taken: true }
        PreviewBubblePlacer { id: bubbles; boardBuilder: grid.builder; bubbles: [pointsIcon, stealIcon] }
    }

    GameboardAnimManager {
        id: animManager

        animContainer: air
        player: player.anims
        opponent: opponent.anims
        bonusScorePrefab: BonusPoint { skin: grid.skin }
        bonusStarPrefab: BonusStar { color: grid.skin.colors.GAMEBOARD_STAR }
    }

    DeltaAnimator { id: deltaAnimator; board: grid.letters; rack: tray.letters; queue: animManager }
}
