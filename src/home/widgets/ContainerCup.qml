// Template: prefabs/Home/ContainerCup
import QtQuick
import Tavlin

Item {
    anchors.fill: parent

    CtrlerButtonCup {
        id: controller
        button: banner
        background: banner
        backgroundPicture: skyline
        logo: logo
        title: title
        name: name
        rank: rank
        countdown: countdown
        inked: [title, name, countdownLabel, rankLabel, arrow]
        plainInk: Theme.ink
    }

    TournamentBanner {
        id: banner
        objectName: "cupBanner"
        onClicked: controller.OnCupPressed()

        Picture {
            anchors.fill: parent
            radius: banner.radius
            fit: Picture.Cover
            opacity: 0.35
            BasicImageLoader { id: skyline }
        }
        Picture {
            x: 32
            anchors.verticalCenter: parent.verticalCenter
            width: 132
            height: 132
            source: "leagues/trophy"
            BasicImageLoader { id: logo }
        }
        Label { id: title; x: 192; y: 18; width: 540; size: Theme.small }
        Label { id: name; x: title.x; y: 50; width: title.width; size: Theme.heading }
        Label {
            id: countdownLabel
            x: title.x
            y: 114
            width: title.width
            size: Theme.caption
            UiLocalize { id: countdown; key: "Txt.Banner.TavlinCup.Timer" }
        }
        Label {
            id: rankLabel
            anchors { right: arrow.left; verticalCenter: parent.verticalCenter }
            size: Theme.title
            UiLocalize { id: rank; key: "Txt.Home.Banner.Cup.Rank" }
        }
        Icon {
            id: arrow
            anchors { right: parent.right; rightMargin: 20; verticalCenter: parent.verticalCenter }
            visible: banner.interactable
            name: "chevron_right"
        }
    }
}
