// Template: prefabs/Profile/WidePicturePopup
import QtQuick
import Tavlin

WidePicture {
    id: popup

    onClicked: controller.Hide()

    WidePictureController { id: controller; wideImage: popup.picture }
}
