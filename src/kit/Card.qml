import QtQuick
import Tavlin

// A white surface on the paper.
Box {
    color: Theme.card
    radius: Theme.radius
}
