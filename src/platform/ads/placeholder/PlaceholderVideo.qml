// Template: platform/ads/Video
import QtQuick
import Tavlin

PlaceholderAdPage {
    id: video

    // Seconds.
    property real duration: 1
    property real played: 0

    objectName: "placeholderVideo"
    heading: "Placeholder video"
    explanation: "Watch to the end to get your reward. If you close it early, there is none."

    Tile {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -Theme.gap
        width: 260
        height: 260
        letter: Math.ceil(video.duration - video.played)
        color: Theme.purple
    }
    ProgressBar {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.margin }
        value: video.played / video.duration
        color: Theme.mint
    }
}
