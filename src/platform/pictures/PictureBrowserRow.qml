// Template: platform/pictures/PictureBrowserRow
import QtQuick
import Tavlin

MenuRow {
    property bool isFolder

    objectName: text
    height: 116
    radius: 32
    color: Theme.paper
    icon: isFolder ? "folder" : "image"
    iconColor: isFolder ? Theme.orange : Theme.blue
    chevron: isFolder
}
