// Template: prefabs/Popups/PopupMaintenancePrefab
import Tavlin

// The server is away on purpose: nothing here may read as a lost connection.
PopupRetry {
    emblem.picture: "popups/maintenance"
    emblem.tint: Theme.blue
}
