import QtQuick
import Tavlin

// Marks what stands in for an ad.
Box {
    width: 96
    height: 60
    radius: 16
    color: Theme.gold

    Label {
        anchors.centerIn: parent
        text: qsTrId("Txt.Desktop.Ad.Tag")
        size: Theme.caption
    }
}
