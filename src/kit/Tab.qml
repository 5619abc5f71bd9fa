import QtQuick
import Tavlin

// One choice of a row of choices; give them all the same `group`.
Checkable {
    id: tab

    property alias text: label.text
    property alias label: label

    implicitWidth: label.implicitWidth + 2 * Theme.margin
    implicitHeight: 104

    Box {
        anchors.fill: parent
        radius: height / 2
        color: tab.isOn ? Theme.navy : Theme.card
        Highlight { control: tab }
    }
    Label {
        id: label
        anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap }
        align: Text.AlignHCenter
        color: tab.isOn ? Theme.light : tab.interactable ? Theme.inkSoft : Theme.inkFaint
    }
}
