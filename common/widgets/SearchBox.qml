import QtQuick
import App

// The rounded search field: magnifier, text, and a clear button while there is typed text.
Rectangle {
    id: root

    property string hintText: Lt.text("search")
    property color backgroundColor: AppTheme.colors.inputBg
    property bool hideClear: false
    property var inputFormatters: []
    property int maxLength: -1
    property int inputMethodHints: Qt.ImhNone
    /// "visiblePassword" (no suggestions) or "text"; "" for the default. Adds to inputMethodHints.
    property string keyboardType: ""
    /// The text being edited (an ExTextEditingController) when the page keeps it; else the field's own.
    property QtObject controller: null
    /// The focus handle the page shares: call forceActiveFocus() on it, read its activeFocus.
    readonly property Item focusNode: field.inputItem
    // The keyboard's action key (Qt.EnterKeySearch where the box searches).
    property int textInputAction: Qt.EnterKeyDefault
    property color cursorColor: AppTheme.colors.themeNormal
    property alias text: field.text
    property alias field: field
    property string recordedText: ""

    signal changed(string text)
    /// The clear button emptied the field (onChanged("") follows).
    signal clear()
    signal editingComplete()

    objectName: "searchBox"
    height: ScreenUtil.w(34)
    implicitWidth: 200
    color: root.backgroundColor
    radius: ScreenUtil.r(4)

    Row {
        anchors.fill: parent
        Item { width: ScreenUtil.w(12); height: 1 }
        SafeSvgAsset {
            anchors.verticalCenter: parent.verticalCenter
            width: ScreenUtil.w(14)
            height: ScreenUtil.w(14)
            path: "assets/ravu_images/home/search.svg"
            colorFilter: "#808080"
        }
        Item { width: ScreenUtil.w(6); height: 1 }
        AppTextField {
            id: field
            objectName: "searchBoxField"
            width: root.width - ScreenUtil.w(12) - ScreenUtil.w(14) - ScreenUtil.w(6) - trailing.width
            height: root.height
            hintText: root.hintText
            hintColor: "#808080"
            color: AppTheme.colors.textPrimary
            font.pointSize: ScreenUtil.spFont(12)
            formatters: root.inputFormatters
            maxLength: root.maxLength
            inputMethodHints: root.inputMethodHints
                              | (root.keyboardType === "visiblePassword"
                                 ? Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase | Qt.ImhSensitiveData : Qt.ImhNone)
            enterKeyType: root.textInputAction
            cursorColor: root.cursorColor
            onChanged: (text) => {
                if (root.controller && root.controller.text !== text)
                    root.controller.text = text
                root.changed(text)
                root.recordedText = text
            }
            onEditingComplete: root.editingComplete()
        }
        Item {
            id: trailing
            width: clear.visible ? ScreenUtil.w(40) : ScreenUtil.w(12)
            height: root.height
            CustomInkWell {
                id: clear
                objectName: "searchBoxClear"
                anchors.fill: parent
                implicitWidth: 0
                implicitHeight: 0
                visible: root.recordedText.length > 0 && !root.hideClear
                onTap: {
                    field.text = ""
                    if (root.controller)
                        root.controller.text = ""
                    root.clear()
                    root.changed("")
                    root.recordedText = ""
                }
                SafeSvgAsset {
                    anchors.centerIn: parent
                    width: ScreenUtil.w(16)
                    height: ScreenUtil.w(16)
                    path: "assets/ravu_images/icon_search_close.svg"
                    colorFilter: "#808080"
                }
            }
        }
    }

    // Text the page writes into its controller shows in the field; the clear button waits for a typed change.
    Connections {
        target: root.controller
        function onValueChanged() {
            if (field.text !== root.controller.text)
                field.text = root.controller.text
        }
    }
    Component.onCompleted: if (root.controller) field.text = root.controller.text
}
