// Template: prefabs/views/Login
import QtQuick
import Tavlin

Page {
    id: page

    // Runs from 0 to 1 while the tiles of the name hop, one after the other.
    property real wave: 0

    LoginView { id: view; warningGuestTxt: warning }
    LoginFetchPlayerData { avatarImage: guestPicture; guestSubText: guestName }
    Animator {
        AnimState { name: "Waiting" }
        AnimState {
            name: "Intro"; duration: 0.9
            Track { property: "wave"; keys: [[0, 0], [1, 1]] }
        }
        AnimTransition { from: "Waiting"; to: "Intro"; when: "Intro" }
    }

    // The name, crossed by two more words as on the board.
    Item {
        id: crossword
        objectName: "crossword"

        readonly property real pitch: 148

        anchors.horizontalCenter: parent.horizontalCenter
        y: (choices.y - height - 130) * 0.58
        width: 6 * pitch
        height: 5 * pitch

        // The name's A sits third in a word of four, its I second in a word of three; the words
        // are the language's own.
        readonly property var tiles: {
            const down = (word, column, first) => Array.from(word)
                .map((letter, row) => [letter, column, first + row])
                .filter(tile => tile[2] !== 2)
            return Array.from("TAVLIN").map((letter, column) => [letter, column, 2])
                .concat(down(qsTrId("Txt.Sketch.Login.A"), 1, 0), down(qsTrId("Txt.Sketch.Login.I"), 4, 1))
        }

        Repeater {
            model: crossword.tiles

            Tile {
                required property var modelData
                readonly property bool inName: modelData[2] === 2
                readonly property real phase: Math.min(1, Math.max(0, page.wave * 2.25 - modelData[1] * 0.25))

                x: modelData[1] * crossword.pitch + 5
                y: modelData[2] * crossword.pitch + 70 - 36 * Math.sin(Math.PI * phase)
                width: crossword.pitch - 10
                height: width
                letter: modelData[0]
                color: inName ? Theme.blue : Theme.card
                label.color: inName ? Theme.light : Theme.inkFaint
            }
        }
        Icon { x: 5.1 * crossword.pitch; y: 110; name: "star"; size: 110; color: Theme.gold; rotation: 12 }
        Icon { x: 2.7 * crossword.pitch; y: 210; name: "star"; size: 64; color: Theme.pink; rotation: -14 }
        Icon { x: 10; y: 570; name: "star"; size: 72; color: Theme.mint; rotation: -8 }
    }
    Paragraph {
        anchors { top: crossword.bottom; horizontalCenter: parent.horizontalCenter }
        width: 860
        size: Theme.heading
        color: Theme.ink
        UiLocalize { key: "Txt.Login.Tagline" }
    }

    Column {
        id: choices
        anchors { bottom: parent.bottom; bottomMargin: 110; horizontalCenter: parent.horizontalCenter }
        width: 900
        spacing: 32

        Button {
            id: guest
            objectName: "guest"
            width: parent.width
            height: 200
            onClicked: { view.PlayClickSound(); view.LogInAsGuest() }

            Item {
                width: guest.width
                height: guest.height - Theme.edge
                y: guest.pressed ? Theme.edge * 0.75 : 0

                Avatar {
                    x: 32
                    anchors.verticalCenter: parent.verticalCenter
                    RawImageLoader { id: guestPicture }
                }
                Label {
                    x: 196; y: 34; width: 590
                    size: Theme.heading
                    color: Theme.light
                    UiLocalize { key: "Txt.Login.Guest" }
                }
                Label {
                    id: guestName
                    x: 196; y: 104; width: 590
                    size: Theme.caption
                    color: Theme.light
                    UiLocalize { key: "Txt.Login.Guest.Sub" }
                }
                Icon {
                    anchors { right: parent.right; rightMargin: 32; verticalCenter: parent.verticalCenter }
                    name: "arrow_forward"
                    color: Theme.light
                }
            }
        }
        Paragraph { id: warning; size: Theme.caption }
        SignInButtons {
            spacing: choices.spacing
            googleColor: Theme.card
            onAppleClicked: { view.PlayClickSound(); view.LogIntoApple() }
            onGoogleClicked: { view.PlayClickSound(); view.LogIntoGoogle() }
        }
        Button {
            objectName: "facebook"
            width: parent.width
            color: Theme.blueDark
            icon: "history"
            onClicked: { view.PlayClickSound(); view.LogIntoFakeFacebook() }
            UiLocalize { key: "Txt.Login.Facebook" }
            FacebookVisibilityBehaviour {}
        }
    }
}
