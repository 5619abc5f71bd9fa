import QtQuick
import Tavlin

// The way to a new game, plain and for a special bet; the games list shows one of the two.
Item {
    id: buttons

    property alias plain: plain
    property alias special: special

    signal clicked

    height: 164

    Button {
        id: plain
        objectName: "newGame"
        anchors.fill: parent
        icon: "add"
        onClicked: buttons.clicked()
        UiLocalize { key: "Txt.Home.Party.NewGame" }
    }
    SpecialBetButton {
        id: special
        objectName: "newGame"
        anchors.fill: parent
        visible: false
        onClicked: buttons.clicked()
    }
}
