// Template: prefabs/Home/ContainerLeague
import QtQuick
import Tavlin

Item {
    anchors.fill: parent

    CtrlerButtonLeague {
        id: controller
        button: banner
        title: title
        logo: logo
        rank: rank
        leagueCountdown: leagueCountdown
        rewardsCountdown: rewardsCountdown
    }

    TournamentBanner {
        id: banner
        objectName: "leagueBanner"
        onClicked: controller.OnLeaguesPressed()

        Picture {
            id: logo
            x: 32
            anchors.verticalCenter: parent.verticalCenter
            width: 132
            height: 132
            ApplyLeagueLevelImage { type: ApplyLeagueLevelImage.CUP }
        }
        Label {
            id: name
            x: 192
            y: 30
            width: 500
            size: Theme.heading
            UiLocalize { id: title; key: "Txt.League.Level.0" }
        }
        Label {
            x: name.x
            y: 100
            width: name.width
            size: Theme.caption
            color: Theme.lightSoft
            UiLocalize { id: leagueCountdown; key: "Txt.Home.Banner.League.Timer" }
        }
        Label {
            x: name.x
            y: 100
            width: parent.width - x - Theme.margin
            size: Theme.caption
            color: Theme.lightSoft
            UiLocalize { id: rewardsCountdown; key: "Txt.Home.Banner.League.WaitRewards" }
        }
        Label {
            anchors { right: parent.right; rightMargin: Theme.margin; verticalCenter: parent.verticalCenter }
            width: 260
            wrap: true
            rich: true
            align: Text.AlignRight
            size: Theme.caption
            color: Theme.light
            UiLocalize { id: rank; key: "Txt.Home.Banner.League.Rank" }
        }
    }
}
