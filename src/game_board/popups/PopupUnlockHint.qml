// Template: prefabs/Popups/help/PopupUnlockHintPrefab
import Tavlin

HelpPopup { key: "Txt.Popup.Hint.Unlock" }
