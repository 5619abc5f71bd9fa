import QtQuick
import Tavlin

// A player's round picture.
Picture {
    implicitWidth: 132
    implicitHeight: 132
    radius: width / 2
    fit: Picture.Cover
}
