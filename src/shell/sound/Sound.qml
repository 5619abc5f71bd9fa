// Template: prefabs/Sound
import QtQuick
import Tavlin

Item {
    objectName: "Sound"

    AudioSource { id: click; clip: "click"; volume: 0.5 }
    AudioSource { id: panel; clip: "panel"; volume: 0.5 }
    AudioSource { id: popupButton; clip: "popup_button"; volume: 0.5 }
    AudioSource { id: letterOnBoard; clip: "letter_on_board" }
    AudioSource { id: letterOnRack; clip: "letter_on_rack"; volume: 0.7 }
    AudioSource { id: validWord; clip: "valid_word"; volume: 0.8 }
    AudioSource { id: wrongWord; clip: "wrong_word"; volume: 0.7 }
    AudioSource { id: vortex; clip: "vortex"; volume: 0.8 }
    AudioSource { id: star; clip: "star"; volume: 0.7 }
    AudioSource { id: score; clip: "score"; volume: 0.7 }

    SoundList {
        click: click
        panelHomeClick: panel
        popupButtonClick: popupButton
        letterOnBoard: letterOnBoard
        letterOnRack: letterOnRack
        validWord: validWord
        wrongWord: wrongWord
        vortex: vortex
        star: star
        score: score
    }
}
