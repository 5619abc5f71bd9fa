import QtQuick
import Tavlin

// Where a player's name is typed. From the left: centred, the cursor of an empty field would
// split the hint in two, as if the name in it were being edited.
Field {
    objectName: "nameInput"
    width: parent.width
    characterLimit: 20
    align: Text.AlignLeft
    validator: PlayerNameValidator {}
}
