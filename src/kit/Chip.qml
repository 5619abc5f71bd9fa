import QtQuick
import Tavlin

// An amount beside its picture, such as "icons/coin", "icons/joker" or "icons/ruby".
Box {
    id: chip

    property alias picture: picture.source
    property alias text: label.text
    property alias label: label

    implicitWidth: label.x + label.implicitWidth + height * 0.4
    implicitHeight: 96
    radius: height / 2
    color: Theme.card

    Picture {
        id: picture
        x: chip.height * 0.14
        y: x
        width: chip.height - 2 * x
        height: width
    }
    Label {
        id: label
        x: picture.empty ? chip.height * 0.4 : chip.height
        width: chip.width - x - chip.height * 0.2
        height: chip.height
        size: chip.height * 0.44
        color: Theme.inkOn(chip.color)
    }
}
