import QtQuick
import Tavlin

// The player's picture with the badge of a new level. Its children follow.
PopupFrame {
    id: card

    property alias picture: loader
    property alias levelImage: level
    property alias subtitle: subtitle

    UiLocalize { target: card.title; key: "Txt.Popup.LevelUp.Title" }
    Halo {
        width: 480
        color: Theme.gold

        Avatar {
            anchors.centerIn: parent
            width: 300
            height: width

            RawImageLoader { id: loader }
        }
        LevelBadge { id: level; x: 280; y: 270; width: 150; height: width }
    }
    Paragraph { id: subtitle; size: Theme.heading; color: Theme.ink }
}
