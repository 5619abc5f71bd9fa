import QtQuick
import Tavlin

// Offers a video for coins or jokers.
Clickable {
    id: button

    objectName: "rewardedVideo"
    implicitWidth: 112
    implicitHeight: 112
    onClicked: { sound.PlayClickSound(); controller.OnClick() }

    RewardedButtonController {
        id: controller

        button: button
        graphics: [art]
        category: RewardedButtonController.HELP_COINS_OR_JOKERS
        placement: "TopBar"
    }
    SoundHelper { id: sound }

    Box {
        id: art

        anchors.fill: parent
        radius: height / 2
        color: Theme.clear

        Highlight { control: button }
        Icon { anchors.centerIn: parent; name: "smart_display"; size: 76; color: Theme.joker }
        Picture { x: 64; y: 62; width: 42; height: 42; source: "icons/coin" }
    }
}
