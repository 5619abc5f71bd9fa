import QtQuick
import Tavlin

// Marks what stands in for an ad.
Box {
    width: Math.max(96, tag.implicitWidth + 2 * Theme.gap)
    height: 60
    radius: 16
    color: Theme.gold

    Label {
        id: tag
        anchors.centerIn: parent
        text: qsTrId("Txt.Desktop.Ad.Tag")
        size: Theme.caption
    }
}
