import QtQuick
import Tavlin

// A rounded face on a darker lower edge: the body of buttons, tiles and banners. Children lie on the face.
Item {
    id: slab

    property color color: Theme.card
    property color edgeColor: Theme.edgeOf(color)
    property real radius: Theme.radius
    property real edge: Theme.edge
    property bool sunk: false
    default property alias content: face.data

    Box {
        y: slab.edge
        width: slab.width
        height: slab.height - slab.edge
        radius: slab.radius
        color: slab.edgeColor
    }
    Box {
        id: face
        y: slab.sunk ? slab.edge * 0.75 : 0
        width: slab.width
        height: slab.height - slab.edge
        radius: slab.radius
        color: slab.color
    }
}
