import QtQuick
import Tavlin

// An on and off switch. The tick tells the states apart without colour.
Checkable {
    id: toggle

    implicitWidth: 132
    implicitHeight: 76
    opacity: interactable ? 1 : 0.4

    Box {
        anchors.fill: parent
        radius: height / 2
        color: toggle.isOn ? Theme.primary : Theme.line
        Behavior on color { ColorAnimation { duration: Theme.quick } }
        Highlight { control: toggle }
    }
    Box {
        x: toggle.isOn ? toggle.width - width - y : y
        y: 8
        width: toggle.height - 2 * y
        height: width
        radius: width / 2
        color: Theme.card
        Behavior on x { NumberAnimation { duration: Theme.quick; easing.type: Easing.OutCubic } }

        Icon {
            anchors.centerIn: parent
            visible: toggle.isOn
            name: "check"
            size: parent.width * 0.7
            color: Theme.primary
        }
    }
}
