import QtQuick
import Tavlin

// A button across a popup's card. `quiet` is for the choice that is not the suggested one.
Button {
    id: button

    property bool quiet: false

    width: parent.width
    color: quiet ? Theme.paper : Theme.primary

    SoundHelper { id: sound }
    Connections {
        target: button
        function onClicked() { sound.PlayPopupButtonClickSound() }
    }
}
