// Template: prefabs/Popups/PopupFirstWrongWordPrefab
import QtQuick
import Tavlin

Popup {
    component Advice: Card {
        id: advice

        required property string key
        property alias icon: glyph.name
        property color tint

        width: parent.width
        height: text.height + 2 * Theme.margin
        color: Qt.alpha(tint, 0.1)

        Icon { id: glyph; x: 32; anchors.verticalCenter: parent.verticalCenter; size: 88; color: advice.tint }
        Paragraph {
            id: text

            x: glyph.x + glyph.width + Theme.gap
            y: Theme.margin
            width: advice.width - x - Theme.gap
            align: Text.AlignLeft
            size: 38
            color: Theme.ink
            UiLocalize { key: advice.key }
        }
    }

    PopupFirstWrongWordController {
        id: controller

        letterParent: word
        letterTemplate: word.tile
        buttonText: retry.label
        validWordsText: allowed
        invalidWordsText: forbidden
        paidJokerChoices: [buy, pass]
    }
    PopupFrame {
        id: frame

        UiLocalize { target: frame.title; key: "Txt.Popup.WrongWord.Title" }
        RefusedWord { id: word }
        Paragraph { UiLocalize { key: "Txt.Popup.FirstWrongWord.Text" } }
        Advice { id: allowed; objectName: "validWords"; key: "Txt.Popup.FirstWrongWord.Valid"; icon: "check_circle"; tint: Theme.green }
        Advice { id: forbidden; objectName: "invalidWords"; key: "Txt.Popup.FirstWrongWord.Invalid"; icon: "cancel"; tint: Theme.danger }
        PopupButton { id: retry; objectName: "useJoker"; color: Theme.joker; icon: "bolt"; onClicked: controller.OnClick() }
        PopupButton {
            id: buy

            objectName: "buyJokers"
            quiet: true
            onClicked: controller.OnBuy()
            UiLocalize { key: "Txt.Popup.WrongWord.Buy" }
        }
        PopupButton {
            id: pass

            objectName: "pass"
            quiet: true
            onClicked: controller.OnPass()
            UiLocalize { key: "Txt.Popup.WrongWord.Pass" }
        }
    }
}
