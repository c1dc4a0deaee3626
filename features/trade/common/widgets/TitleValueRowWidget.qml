import QtQuick
import App
import App.features.trade

// A title and a value on one row (order confirmations, summaries). With titleTap the title gets a
// dotted underline and is tappable. The value is "--" while nobody is signed in, unless a
// valueComponent replaces it; it shrinks (never grows) to fit.
Item {
    id: root

    property string title
    property string value
    property Component valueComponent: null
    property real topMargin: 0
    property string titleToken: "regular12textSecondary"
    property string valueToken: "medium12textPrimary"
    property bool titleTappable: false

    signal titleTap()

    objectName: "titleValueRowWidget"
    implicitWidth: ScreenUtil.w(343)
    implicitHeight: root.topMargin + Math.max(titleText.implicitHeight + 2, valueBox.implicitHeight)

    CustomInkWell {
        id: titleArea
        objectName: root.objectName + "Title"
        y: root.topMargin
        width: titleText.implicitWidth
        height: titleText.implicitHeight + 2
        enabled: root.titleTappable
        onTap: root.titleTap()
        TokenText { id: titleText; token: root.titleToken; text: root.title }
        DashLine {
            visible: root.titleTappable
            anchors.bottom: parent.bottom
            width: titleText.implicitWidth
            thickness: 0.5
            color: AppTheme.colors.textTertiary
        }
    }

    Item {
        id: valueBox
        anchors.left: titleArea.right
        anchors.leftMargin: ScreenUtil.w(8)
        anchors.right: parent.right
        y: root.topMargin
        implicitHeight: custom.active ? custom.implicitHeight : valueText.implicitHeight
        height: implicitHeight
        Loader {
            id: custom
            active: root.valueComponent !== null
            anchors.right: parent.right
            sourceComponent: root.valueComponent
        }
        TokenText {
            id: valueText
            objectName: root.objectName + "Value"
            visible: !custom.active
            anchors.right: parent.right
            width: Math.min(implicitWidth, parent.width)
            horizontalAlignment: Text.AlignRight
            fontSizeMode: Text.HorizontalFit
            minimumPointSize: 6
            token: root.valueToken
            text: TradeKit.isLogin ? root.value : "--"
        }
    }
}
