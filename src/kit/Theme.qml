pragma Singleton
import QtQuick

// Every colour, font and measure of the look. Sizes are canvas units, of which the screen is 1080 wide.
QtObject {
    readonly property color paper: "#F3F1EC"
    readonly property color paperDeep: "#E3DFD6"
    readonly property color card: "#FFFFFF"
    readonly property color line: "#D4CFC4"
    readonly property color ink: "#212121"
    readonly property color inkSoft: "#666666"
    readonly property color inkFaint: "#A3A099"
    readonly property color navy: "#2B2D42"
    readonly property color light: "#FFFFFF"
    readonly property color lightSoft: "#C9CBE0"
    readonly property color scrim: "#B32B2D42"
    readonly property color clear: "transparent"

    readonly property color green: "#16994A"
    readonly property color mint: "#35CC70"
    readonly property color blue: "#3899C9"
    readonly property color blueDark: "#02648C"
    readonly property color bluePale: "#DCECF5"
    readonly property color pink: "#FF2163"
    readonly property color pinkDark: "#C40233"
    readonly property color orange: "#F59700"
    readonly property color gold: "#FFCF00"
    readonly property color silver: "#B4BAC4"
    readonly property color bronze: "#C9814B"
    readonly property color purple: "#7A4FD6"

    readonly property color primary: green
    readonly property color danger: pinkDark
    readonly property color joker: purple
    readonly property color coin: orange

    readonly property string font: "Quicksand"
    readonly property string iconFont: "Material Icons"
    readonly property int small: 30
    readonly property int caption: 34
    readonly property int body: 42
    readonly property int heading: 50
    readonly property int title: 64
    readonly property int display: 116

    readonly property int margin: 40
    readonly property int gap: 24
    readonly property int radius: 40
    readonly property int edge: 12
    readonly property int buttonHeight: 144
    readonly property int barHeight: 168

    // Milliseconds, for QML's own animations.
    readonly property int quick: 150
    readonly property int calm: 300

    function isLight(face: color): bool {
        return 0.299 * face.r + 0.587 * face.g + 0.114 * face.b > 0.72
    }

    // The lower edge of a slab with that face.
    function edgeOf(face: color): color {
        return Qt.darker(face, isLight(face) ? 1.14 : 1.4)
    }

    function inkOn(face: color): color {
        return isLight(face) ? ink : light
    }
}
