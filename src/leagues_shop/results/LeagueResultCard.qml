import QtQuick
import Tavlin

// The end of a league in that league's colours. Its children follow the result.
PopupFrame {
    id: card

    property alias panel: panel

    color: panel.color
    title.color: panel.colorOver
    column.spacing: Theme.gap

    LeagueResultPanel {
        id: panel
        mainTitle: card.title
        position: position
        iconLeagueText: league
        reward: reward.amount
        topScoresRewardAmount: bonus.amount
        pictureProfilePlayer: loader
        goCup: cup
        goPromo: thumb
        goMaintain: hand
        arrow: arrow
    }
    Halo {
        Box { anchors.centerIn: parent; width: 280; height: width; radius: width / 2; color: Theme.card }
        LeagueEmblem { id: cup; type: ApplyLeagueLevelImage.CUP; objectName: "cup"; anchors.centerIn: parent; width: 200; height: width; level: panel.previousLeague }
        Icon { id: thumb; objectName: "thumb"; anchors.centerIn: parent; size: 160; name: "thumb_up"; color: arrow.color }
        Icon { id: hand; objectName: "hand"; anchors.centerIn: parent; size: 150; name: "pan_tool"; color: arrow.color }
        Avatar {
            objectName: "playerPicture"
            anchors.centerIn: parent
            width: 256
            height: width

            RawImageLoader { id: loader }
        }
    }
    Paragraph { id: position; size: Theme.heading; color: panel.colorOver }
    Card {
        width: parent.width
        height: 170
        radius: 32

        LeagueEmblem { x: 28; y: 20; width: 130; height: width; level: panel.nextLeague }
        Label {
            x: 184; y: 26; width: arrow.x - x
            size: Theme.small
            color: Theme.inkSoft

            UiLocalize { key: "Txt.League.Popup.EndOfLeague.NextLeague" }
        }
        Label { id: league; objectName: "nextLeague"; x: 184; y: 66; width: arrow.x - x; size: Theme.title * 0.9 }
        Picture { id: arrow; x: parent.width - width - 40; y: 49; width: 72; height: width }
    }
    RewardLine { id: reward; objectName: "reward"; key: "Txt.League.Popup.EndOfLeague.Reward"; color: Theme.card }
    RewardLine { id: bonus; objectName: "bonus"; key: "Txt.League.TopScores.Bonus"; color: panel.colorOver; amount.color: panel.color }
}
