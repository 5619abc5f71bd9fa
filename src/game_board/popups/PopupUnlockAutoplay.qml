// Template: prefabs/Popups/help/PopupUnlockAutoplayPrefab
import Tavlin

HelpPopup { key: "Txt.Popup.Autoplay.Unlock"; autoplay: true }
