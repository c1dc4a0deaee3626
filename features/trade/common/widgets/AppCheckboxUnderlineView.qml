import QtQuick
import App
import App.features.trade

// Favourite-style tick, then a label with a dotted underline that explains the option: the tick
// asks for the negation of `checked`, the label calls `labelTap`.
Row {
    id: root

    property bool checked: false
    property string label
    property string labelToken: "regular12textSecondary"
    // the underlined label comes first in the Tx variant
    property bool labelFirst: false

    signal changed(bool value)
    signal labelTap()

    objectName: "appCheckboxUnderlineView"
    spacing: root.labelFirst ? ScreenUtil.w(4) : 5
    layoutDirection: root.labelFirst ? Qt.RightToLeft : Qt.LeftToRight

    CustomInkWell {
        objectName: root.objectName + "Icon"
        anchors.verticalCenter: parent.verticalCenter
        width: 16
        height: 16
        onTap: root.changed(!root.checked)
        Loader {
            anchors.fill: parent
            sourceComponent: root.labelFirst ? squareIcon : favouriteIcon
        }
        Component {
            id: favouriteIcon
            SafeSvgAsset {
                path: root.checked ? "assets/ravu_images/icon-favorites-checked.svg" : "assets/ravu_images/icon-favorites-unchecked.svg"
                colorFilter: root.checked ? "transparent" : AppTheme.colors.white78
            }
        }
        Component {
            id: squareIcon
            ExImage { name: root.checked ? "icon_check_square_fill" : "icon_check_default"; args: ({ width: 16, height: 16 }) }
        }
    }

    CustomInkWell {
        objectName: root.objectName + "Label"
        anchors.verticalCenter: parent.verticalCenter
        width: labelText.implicitWidth + (root.labelFirst ? 5 : 0)
        height: labelText.implicitHeight + 2
        onTap: root.labelTap()
        TokenText {
            id: labelText
            x: root.labelFirst ? 5 : 0
            token: root.labelToken
            text: root.label
        }
        DashLine {
            x: labelText.x
            anchors.bottom: parent.bottom
            width: labelText.implicitWidth
            thickness: 0.5
            color: AppTheme.colors.textTertiary
        }
    }
}
