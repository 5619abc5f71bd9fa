// Template: prefabs/Popups/Tuto/PopupHintTuto
import QtQuick
import Tavlin

Column {
    anchors.centerIn: parent
    width: 640

    PopupHintTutoController { hintButton: button; bubbleText: text }

    Card {
        width: parent.width
        height: text.height + 2 * Theme.margin
        color: Theme.navy

        Paragraph { id: text; anchors.centerIn: parent; width: parent.width - 2 * Theme.margin; color: Theme.light }
    }
    Icon { anchors.horizontalCenter: parent.horizontalCenter; name: "arrow_downward"; color: Theme.navy }
    Button { id: button; objectName: "hint"; anchors.horizontalCenter: parent.horizontalCenter; icon: "lightbulb" }
}
