// Template: prefabs/Popups/SpecialBet/PopupBetHappyHour
import Tavlin

SpecialBetPopup {
    kind: "happyHour"
    titleKey: "Txt.Bet.Type.Name.Happy.Hour"
    messageKey: "Txt.SpecialBet.Popup.HappyHour"
}
