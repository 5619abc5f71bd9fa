// Template: platform/ads/Banner
import QtQuick
import Tavlin

Rectangle {
    property point alignment
    property real widthLimit: Infinity

    objectName: "placeholderBanner"
    visible: false
    x: parent ? (parent.width - width) * alignment.x : 0
    y: parent ? (parent.height - height) * alignment.y : 0
    width: parent ? Math.min(parent.width, widthLimit) : 0
    color: Theme.navy

    Clickable {
        objectName: "adBanner"
        anchors.fill: parent

        Row {
            anchors.centerIn: parent
            spacing: Theme.gap

            PlaceholderAdTag { anchors.verticalCenter: parent.verticalCenter }
            Label {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTrId("Txt.Desktop.Ad.Banner")
                color: Theme.lightSoft
            }
        }
    }
}
