import QtQuick
import App

// A picture of the image-asset table by entry name, at its standard size and tint, in the current
// theme: ExImage { name: "icon_question" }. args may give color, width, height, xWidth, xHeight or name.
ThemedImage {
    id: root

    property string name
    property var args: ({})

    objectName: "exImage_" + root.name
    image: AppThemeData.revision >= 0 ? ExImages.image(root.name, root.args) : ExImages.image(root.name, root.args)
    width: isFinite(root.image.width) ? root.implicitWidth : (root.parent ? root.parent.width : 0)
    height: isFinite(root.image.height) ? root.implicitHeight : (root.parent ? root.parent.height : 0)
}
