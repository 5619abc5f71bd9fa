// Template: platform/ads/Video
import QtQuick
import Tavlin

PlaceholderAdPage {
    id: video

    // Seconds.
    property real duration: 1
    property real played: 0

    objectName: "placeholderVideo"
    heading: qsTrId("Txt.Desktop.Ad.Video")
    explanation: qsTrId("Txt.Desktop.Ad.Video.Note")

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
