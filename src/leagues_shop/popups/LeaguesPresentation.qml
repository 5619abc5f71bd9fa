// Template: prefabs/Popups/LeaguesPresentation
import QtQuick
import Tavlin

Popup {
    component Step: Row {
        property alias icon: glyph.name
        property alias tint: glyph.color
        property alias key: localize.key

        width: parent.width
        spacing: 32

        Icon { id: glyph; anchors.verticalCenter: parent.verticalCenter; size: 80 }
        Paragraph {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - x
            align: Text.AlignLeft

            UiLocalize { id: localize }
        }
    }

    PopupLeaguesPresentationController { id: controller }
    PopupFrame {
        id: frame

        UiLocalize { target: frame.title; key: "Txt.League.Presentation.Title" }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.gap

            LeagueEmblem { y: 70; width: 170; height: width; level: 1 }
            LeagueEmblem { width: 240; height: width; level: 2 }
            LeagueEmblem { y: 70; width: 170; height: width; level: 0 }
        }
        Step { icon: "grid_on"; tint: Theme.blue; key: "Txt.League.Presentation.Play" }
        Step { icon: "trending_up"; tint: Theme.green; key: "Txt.League.Presentation.Climb" }
        Step { icon: "card_giftcard"; tint: Theme.pink; key: "Txt.League.Presentation.Win" }
        PopupButton {
            objectName: "valid"
            onClicked: controller.HandleButtonContinue()

            UiLocalize { key: "Txt.League.Presentation.Continue" }
        }
    }
}
