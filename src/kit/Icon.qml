import QtQuick
import Tavlin

// One of the Material icons, by its name, such as "arrow_back".
Text {
    property string name
    property real size: 64

    width: size
    height: size
    text: name
    color: Theme.inkSoft
    textFormat: Text.PlainText
    font.family: Theme.iconFont
    font.pixelSize: Math.max(1, size)
    font.hintingPreference: Font.PreferNoHinting
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
}
