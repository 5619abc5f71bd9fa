// Template: prefabs/Popups/PopupBoldableMessagePrefab
import Tavlin

PopupMessage { rich: true }
