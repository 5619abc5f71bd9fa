// Template: platform/ads/Interstitial
import QtQuick
import Tavlin

PlaceholderAdPage {
    objectName: "placeholderInterstitial"
    heading: "Placeholder ad"
    explanation: "On a phone, a full-screen ad would show here. Close it to carry on."

    Row {
        anchors.centerIn: parent
        spacing: Theme.gap

        Tile { width: 220; height: 220; letter: "A" }
        Tile { width: 220; height: 220; letter: "D"; color: Theme.pink }
    }
}
