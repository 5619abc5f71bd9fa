import QtQuick
import Tavlin

// The backdrop of a special bet: its colour, strewn with its icon.
Box {
    id: pattern

    // "pro", "crazyTime", "happyHour", "modeSeven" or "flash".
    required property string kind
    readonly property var look: ({
        pro: { icon: "stars", face: Theme.navy, ink: Theme.gold },
        crazyTime: { icon: "whatshot", face: Theme.pink, ink: Theme.light },
        happyHour: { icon: "sentiment_very_satisfied", face: Theme.mint, ink: Theme.navy },
        modeSeven: { icon: "casino", face: Theme.purple, ink: Theme.light },
        flash: { icon: "flash_on", face: Theme.gold, ink: Theme.navy }
    })[kind]

    radius: Theme.radius
    color: look.face

    Repeater {
        // Across and down as fractions, and the turn in degrees.
        model: [[0.03, 0.12, -18], [0.13, 0.86, 12], [0.24, 0.25, 20], [0.76, 0.8, -14], [0.87, 0.12, 16], [0.97, 0.82, -22]]

        Icon {
            required property var modelData

            x: (pattern.width - size) * modelData[0]
            y: (pattern.height - size) * modelData[1]
            rotation: modelData[2]
            size: Math.min(96, pattern.height * 0.45)
            name: pattern.look.icon
            color: Theme.light
            opacity: pattern.kind === "flash" ? 0.45 : 0.18
        }
    }
}
