import QtQuick
import Tavlin

// Where a player's name is typed. From the left: centred, the cursor of an empty field would
// split the hint in two, as if the name in it were being edited.
Field {
    id: field

    objectName: "nameInput"
    width: parent.width
    characterLimit: 20
    align: Text.AlignLeft
    // A refused character is said at once, so that a name does not lose letters unnoticed. The
    // note stays while the field is shown: it would move the buttons below away from a press.
    validator: PlayerNameValidator {
        onRefused: character => {
            refusal.LocalizeList([character])
            field.note.visible = true
        }
    }
    note.objectName: "nameRefused"
    onVisibleChanged: if (!visible) note.visible = false
    UiLocalize { id: refusal; target: field.note; key: "Txt.Popup.EditName.Refused" }
}
