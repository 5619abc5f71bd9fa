import QtQuick
import Tavlin

// Where a player's name is typed. From the left: centred, the cursor of an empty field would
// split the hint in two, as if the name in it were being edited.
Field {
    id: field

    objectName: "nameInput"
    width: parent.width
    align: Text.AlignLeft
    // A refused character is said at once, so that a name does not lose letters unnoticed: every
    // one refused so far is named. The note stays while the field is shown: it would move the
    // buttons below away from a press.
    validator: PlayerNameValidator {
        id: rule
        longest: 20
        onTooLong: longest => {
            refusal.key = "Txt.Popup.EditName.TooLong"
            refusal.LocalizeList([String(longest)])
            field.note.visible = true
        }
        onRefused: characters => {
            refusal.key = characters.length > 1 ? "Txt.Popup.EditName.Refused.Many" : "Txt.Popup.EditName.Refused"
            refusal.LocalizeList([characters.join(" ")])
            field.note.visible = true
        }
    }
    note.objectName: "nameRefused"
    onVisibleChanged: if (!visible) { note.visible = false; rule.Forget() }
    UiLocalize { id: refusal; target: field.note; key: "Txt.Popup.EditName.Refused" }
}
