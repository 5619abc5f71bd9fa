import QtQuick
import Tavlin

// Where a player's name is typed.
Field {
    objectName: "nameInput"
    width: parent.width
    characterLimit: 20
    align: Text.AlignHCenter
    validator: PlayerNameValidator {}
}
