import QtQuick
import Tavlin

// The name and picture of the running tournament, and the time that it has left.
Column {
    id: header

    required property TournamentLook look
    property alias badge: loader
    property alias timer: timer.controller

    Item {
        width: parent.width
        height: 210

        LeagueEmblem { anchors.fill: parent; visible: !header.look.isCup; level: header.look.level }
        Picture {
            anchors.fill: parent
            visible: header.look.isCup
            source: "leagues/trophy"

            BasicImageLoader { id: loader }
        }
    }
    Label {
        objectName: "tournamentName"
        width: parent.width
        height: 96
        align: Text.AlignHCenter
        size: header.look.isCup ? Theme.title * 1.2 : Theme.title
        text: header.look.name
        color: header.look.topInk
    }
    LeagueTimer { id: timer; anchors.horizontalCenter: parent.horizontalCenter }
}
