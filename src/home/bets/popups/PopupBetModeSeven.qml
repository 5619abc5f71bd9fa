// Template: prefabs/Popups/SpecialBet/PopupBetModeSeven
import Tavlin

SpecialBetPopup {
    kind: "modeSeven"
    titleKey: "Txt.Bet.Type.Name.Mode.Seven"
    messageKey: "Txt.SpecialBet.Popup.ModeSeven"
}
