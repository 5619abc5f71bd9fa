import QtQuick
import Tavlin

// A line of text input, with a hint while it is empty.
Editable {
    id: field

    property alias placeholder: placeholder
    property alias color: box.color
    property alias align: input.horizontalAlignment
    property alias validator: input.validator
    /// A line under the box, such as why a character was refused; hidden until it is shown.
    property alias note: note

    implicitWidth: 600
    implicitHeight: 124 + (note.visible ? note.height + Theme.edge : 0)
    editor: input
    onTextChanged: if (input.text !== text) input.text = text

    Box {
        id: box
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: field.height - (note.visible ? note.height + Theme.edge : 0)
        radius: 32
        color: Theme.paper
        borderWidth: 5
        borderColor: input.activeFocus ? Theme.blue : field.hovered ? Theme.inkFaint : Theme.line
    }
    Label {
        id: placeholder
        anchors.fill: input
        visible: field.text === ""
        align: input.horizontalAlignment
        color: Theme.inkFaint
    }
    Label {
        id: note
        anchors { top: box.bottom; topMargin: Theme.edge; left: parent.left; right: parent.right; leftMargin: 36; rightMargin: 36 }
        visible: false
        wrap: true
        size: Theme.small
        color: Theme.pink
    }
    TextInput {
        id: input
        anchors { fill: box; leftMargin: 36; rightMargin: 36 }
        clip: true
        enabled: field.interactable
        maximumLength: field.characterLimit > 0 ? field.characterLimit : 32767
        selectByMouse: true
        verticalAlignment: TextInput.AlignVCenter
        color: field.interactable ? Theme.ink : Theme.inkFaint
        selectionColor: Theme.blue
        font { family: Theme.font; pixelSize: Theme.body; bold: true; hintingPreference: Font.PreferNoHinting }
        cursorDelegate: Item {
            width: 4
            visible: input.activeFocus

            Rectangle {
                objectName: "cursor"
                // In an empty centred field the cursor stands before the hint rather than across it.
                x: input.text === "" && input.horizontalAlignment === TextInput.AlignHCenter && placeholder.text !== ""
                   ? -Math.min(placeholder.implicitWidth, input.width) / 2 - 12 : 0
                width: parent.width
                height: parent.height
                color: Theme.blueDark
            }
        }
        onTextChanged: field.text = text
        onAccepted: field.Finish(true)
        // A look at another window does not end the editing.
        onActiveFocusChanged: if (!activeFocus && Window.active) field.Finish(false)
    }
}
