// Template: prefabs/Windows/CongratsHOF
import QtQuick
import Tavlin

SharePage {
    CongratsHOFWindow { medalImg: medal; medalSprites: ["textures/medals/most_active", "textures/medals/best_player"]; picture: loader; date: date }
    PopupFrame {
        id: frame

        UiLocalize { target: frame.title; key: "Txt.Share.HallOfFame.Title" }
        Halo {
            width: 600
            color: Theme.gold

            Avatar {
                anchors.centerIn: parent
                width: 380
                height: width

                RawImageLoader { id: loader }
            }
            Picture { id: medal; x: 350; y: 340; width: 200; height: width; source: "leagues/trophy" }
        }
        Paragraph { id: date; size: Theme.heading }
    }
}
