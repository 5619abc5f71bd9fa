import QtQuick
import Tavlin

// What the game screen offers besides the turn. A click anywhere closes it.
Clickable {
    id: menu
    objectName: "menu"

    property alias panel: panel
    property alias resignRow: resign

    signal starsChosen
    signal vortexChosen
    signal dictionaryChosen
    signal resignChosen

    function choose(chosen) {
        sound.PlayClickSound()
        panel.Hide()
        chosen()
    }

    anchors.fill: parent
    visible: false
    onClicked: panel.Hide()

    GameboardMenuPanel { id: panel }
    SoundHelper { id: sound }

    Rectangle { anchors.fill: parent; color: Theme.scrim; opacity: 0.6 * card.opacity }
    Card {
        id: card

        anchors { top: parent.top; right: parent.right; margins: Theme.gap }
        width: 640
        height: rows.height
        transformOrigin: Item.TopRight
        opacity: menu.visible ? 1 : 0
        scale: 0.8 + 0.2 * opacity

        Behavior on opacity { NumberAnimation { duration: Theme.quick } }

        Column {
            id: rows

            width: parent.width

            MenuRow {
                objectName: "aboutStars"
                icon: "star"
                chevron: false
                onClicked: menu.choose(menu.starsChosen)

                UiLocalize { key: "Txt.Gameboard.Menu.Stars" }
            }
            MenuRow {
                objectName: "aboutVortex"
                icon: "cyclone"
                chevron: false
                onClicked: menu.choose(menu.vortexChosen)

                UiLocalize { key: "Txt.Gameboard.Menu.Vortex" }
            }
            MenuRow {
                objectName: "dictionary"
                icon: "menu_book"
                chevron: false
                onClicked: menu.choose(menu.dictionaryChosen)

                UiLocalize { key: "Txt.Gameboard.Menu.Dictionary" }
            }
            MenuRow {
                id: resign

                objectName: "resign"
                icon: "flag"
                iconColor: Theme.danger
                chevron: false
                onClicked: menu.choose(menu.resignChosen)

                UiLocalize { key: "Txt.Gameboard.Menu.Resign" }
            }
        }
    }
}
