// Template: prefabs/views/PreBetChoice
import QtQuick
import Tavlin

Page {
    PreBetChoiceView { id: view; remoteAiImageLoader: robot; remoteAiTips: computer.tips; withFriendsController: friends.controller }
    TopBar {
        id: bar
        onBackClicked: { view.PlayClickSound(); view.OnBackClicked() }
        UiLocalize { key: "Txt.PreBetChoice.Title" }
    }
    ScrollColumn {
        anchors { top: bar.bottom; bottom: parent.bottom }
        width: parent.width
        spacing: 32

        OpponentChoice {
            id: random
            objectName: "versusRandom"
            key: "Txt.PreBetChoice.Random"
            icon: "public"
            tint: Theme.blue
            onClicked: { view.PlayClickSound(); view.OnPlayVersusRandomOpponentButtonClicked() }
            UiLocalize { target: random.tips; key: "Txt.PreBetChoice.Random.Tips" }
        }
        OpponentChoice {
            id: computer
            objectName: "versusComputer"
            key: "Txt.PreBetChoice.Computer"
            onClicked: { view.PlayClickSound(); view.OnPlayVersusAIButtonClicked() }
            Avatar { anchors.fill: computer.disc; RawImageLoader { id: robot } }
        }
        WithFriends { id: friends }
        OpponentChoice {
            id: passAndPlay
            objectName: "passAndPlay"
            key: "Txt.PreBetChoice.PassAndPlay"
            icon: "people"
            tint: Theme.orange
            onClicked: { view.PlayClickSound(); view.OnPassAndPlayButtonClicked() }
            UiLocalize { target: passAndPlay.tips; key: "Txt.PreBetChoice.PassAndPlay.Tips" }
        }
    }
}
