// Template: prefabs/Popups/SpecialBet/PopupBetCrazyTime
import Tavlin

SpecialBetPopup {
    kind: "crazyTime"
    titleKey: "Txt.Bet.Type.Name.Crazy.Time"
    messageKey: "Txt.SpecialBet.Popup.CrazyTime"
}
