import QtQuick
import Tavlin

// Marks something that the player has not looked at yet.
Box {
    width: 32
    height: 32
    radius: 16
    color: Theme.pink
    borderColor: Theme.card
    borderWidth: 4
}
