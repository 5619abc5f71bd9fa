// Template: prefabs/Popups/PopupWrongWordUseJokersPrefab
import QtQuick
import Tavlin

Popup {
    PopupWrongWordUseJokersController {
        id: controller

        letterParent: word
        letterTemplate: word.tile
        remainingSingular: singular
        remainingPlural: plural
        remainingNone: none
        refusedWordText: refused
        useJokerBlock: useJoker
        videoBonusBlock: video
    }
    PopupFrame {
        id: frame

        UiLocalize { target: frame.title; key: "Txt.Popup.WrongWord.Title" }
        RefusedWord { id: word }
        Paragraph { id: refused; UiLocalize { key: "Txt.Popup.WrongWord.Refused" } }
        Column {
            width: parent.width

            Paragraph { objectName: "jokersLeft"; color: Theme.joker; visible: false; UiLocalize { id: singular; key: "Txt.Popup.WrongWord.Remaining.One" } }
            Paragraph { objectName: "jokersLeft"; color: Theme.joker; visible: false; UiLocalize { id: plural; key: "Txt.Popup.WrongWord.Remaining.Many" } }
            Paragraph { objectName: "jokersLeft"; color: Theme.joker; visible: false; UiLocalize { id: none; key: "Txt.Popup.WrongWord.Remaining.None" } }
        }
        PopupButton {
            id: useJoker

            objectName: "useJoker"
            color: Theme.joker
            icon: "bolt"
            onClicked: controller.OnUseJoker()
            UiLocalize { key: "Txt.Popup.WrongWord.UseJoker" }
        }
        PopupButton {
            id: video

            objectName: "watchVideo"
            color: Theme.joker
            icon: "smart_display"
            onClicked: controller.OnUseVideoBonus()
            UiLocalize { key: "Txt.Popup.WrongWord.Video" }
        }
        PopupButton {
            objectName: "buyJokers"
            quiet: true
            onClicked: controller.OnBuy()
            UiLocalize { key: "Txt.Popup.WrongWord.Buy" }
        }
        PopupButton {
            objectName: "pass"
            quiet: true
            onClicked: controller.OnPass()
            UiLocalize { key: "Txt.Popup.WrongWord.Pass" }
        }
    }
}
