// Template: platform/ads/Interstitial
import QtQuick
import Tavlin

PlaceholderAdPage {
    objectName: "placeholderInterstitial"
    heading: qsTrId("Txt.Desktop.Ad.Interstitial")
    explanation: qsTrId("Txt.Desktop.Ad.Interstitial.Note")

    Row {
        anchors.centerIn: parent
        spacing: Theme.gap

        Tile { width: 220; height: 220; letter: "A" }
        Tile { width: 220; height: 220; letter: "D"; color: Theme.pink }
    }
}
