import QtQuick
import App

// A search field with a "Cancel" button beside it. The keyboard's search key submits an empty text.
Row {
    id: root

    property color backgroundColor: AppTheme.colors.inputInfoColor
    property string hintText: Lt.text("search")
    property string cancelText: Lt.text("cancel")
    property var inputFormatters: []
    property int inputMethodHints: Qt.ImhNone
    /// Takes the keyboard focus once shown, for pages that open to search.
    property bool autofocus: false

    signal changed(string text)
    signal submit(string text)
    signal cancel()

    objectName: "searchBarWidget"
    width: parent ? parent.width : implicitWidth

    Rectangle {
        width: root.width - cancelButton.width
        height: ScreenUtil.w(34)
        radius: ScreenUtil.w(40)
        color: root.backgroundColor
        border.width: 1
        border.color: AppTheme.colors.themeNormal
        Row {
            x: ScreenUtil.w(12)
            width: parent.width - 2 * ScreenUtil.w(12)
            height: parent.height
            SafeSvgAsset {
                anchors.verticalCenter: parent.verticalCenter
                width: ScreenUtil.w(14)
                height: ScreenUtil.w(14)
                path: "assets/images/icon_search.svg"
                colorFilter: AppTheme.colors.textSecondary
            }
            Item { width: ScreenUtil.w(8); height: 1 }
            AppTextField {
                id: searchField
                objectName: "searchBarField"
                width: parent.width - ScreenUtil.w(14) - ScreenUtil.w(8)
                height: parent.height
                hintText: root.hintText
                hintColor: AppTheme.colors.textHintColor
                hintFont: AppTheme.styles.regular14textHintColor.font
                color: AppTheme.colors.textPrimary
                font.pointSize: ScreenUtil.spFont(14)
                font.weight: Font.Medium
                formatters: root.inputFormatters
                inputMethodHints: root.inputMethodHints
                enterKeyType: Qt.EnterKeySearch
                onChanged: (text) => root.changed(text)
                onEditingComplete: root.submit("")
            }
        }
    }
    CustomInkWell {
        id: cancelButton
        objectName: "searchBarCancel"
        width: ScreenUtil.w(16) + cancelLabel.implicitWidth
        height: ScreenUtil.w(34)
        onTap: root.cancel()
        Text {
            id: cancelLabel
            x: ScreenUtil.w(16)
            anchors.verticalCenter: parent.verticalCenter
            textFormat: Text.PlainText
            text: root.cancelText
            color: AppTheme.colors.textSecondary
            font.family: AppTheme.fontFamily
            font.pointSize: ScreenUtil.spFont(14)
        }
    }

    Component.onCompleted: if (root.autofocus) Qt.callLater(() => { if (searchField) searchField.inputItem.forceActiveFocus() })
}
