import QtQuick
import Tavlin

Item {
    property alias controller: controller

    width: 76
    height: 76

    ToggleProfileController {
        id: controller
        avatar: avatar.controller
        anonymousOn: [selectedSilhouette]
        anonymousOff: [silhouette]
        pictureOn: [ring]
    }

    Icon { id: silhouette; name: "person"; size: parent.width }
    Icon { id: selectedSilhouette; name: "person"; size: parent.width; color: Theme.blueDark }
    Box {
        id: ring
        anchors { fill: parent; margins: -5 }
        radius: width / 2
        color: Theme.blueDark
    }
    PlayerAvatar { id: avatar; anchors.fill: parent }
}
