import QtQuick
import Tavlin

// A player's picture, filled through `controller`. The level and the medal show once they are set.
Avatar {
    id: avatar

    property alias controller: controller
    property alias loader: loader

    RawImageLoader { id: loader }
    PlayerImageController { id: controller; avatar: loader; levelImage: level; medalImage: medal }

    LevelBadge {
        id: level
        visible: false
        x: avatar.width - width * 0.9
        y: avatar.height - height * 0.9
        width: Math.min(avatar.width * 0.42, 110)
        height: width
    }
    Medal {
        id: medal
        x: -width * 0.1
        y: level.y
        width: level.width
        height: width
    }
}
