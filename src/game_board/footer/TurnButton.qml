import QtQuick
import Tavlin

// The footer's main button, in the player's colour.
Clickable {
    id: button

    property alias icon: glyph.name
    property alias key: localize.key

    width: 400
    height: Theme.buttonHeight

    PlayButtonController { containerUp: up; containerDown: down }

    Picture { id: up; anchors.fill: parent; source: "textures/play_button/button_GREY_up" }
    Picture { id: down; anchors.fill: parent; source: "textures/play_button/button_GREY_down" }
    Box {
        width: parent.width
        height: parent.height - Theme.edge
        radius: Theme.radius
        color: Theme.light
        opacity: 0.12
        visible: button.hovered && !down.visible
    }
    Row {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: Theme.edge * (down.visible ? 0.25 : -0.5)
        spacing: 14

        Icon { id: glyph; anchors.verticalCenter: parent.verticalCenter; color: Theme.light }
        Label {
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, button.width - glyph.width - 2 * Theme.gap)
            size: Theme.heading
            color: Theme.light

            UiLocalize { id: localize }
        }
    }
}
