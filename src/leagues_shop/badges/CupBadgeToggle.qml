// Template: prefabs/Cup/CupBadgeToggle
import QtQuick
import Tavlin

// The dot that stands for one page of `CupBadges`.
Checkable {
    id: dot

    objectName: "badgePage"
    width: 56
    height: 56
    group: parent

    Box {
        anchors.centerIn: parent
        width: dot.isOn ? 28 : 20
        height: width
        radius: width / 2
        color: dot.isOn ? Theme.navy : Theme.line
    }
}
