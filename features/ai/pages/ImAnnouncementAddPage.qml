import QtQuick
import App
import App.features.ai

// "/ravu/ai/imAnnouncementAddPage" ({"groupInfo", "announcementDetail"}): edits an announcement held
// to its length limit; "Confirm" sets it as the group's announcement.
BasePage {
    id: page

    property var routeArguments: ({})
    readonly property alias ctl: compose

    objectName: "imAnnouncementAddPage"

    ImAnnouncementAddController { id: compose }

    Component.onCompleted: {
        compose.start(page.routeArguments)
        field.text = compose.text
    }

    appBar: Component {
        CommonAppBar {
            title: Lt.text("im_text_3")
            leading: Component { NewBackButton {} }
            action: Component {
                StyledText {
                    objectName: "announcementConfirm"
                    // One save at a time: a second tap while it is pending would post the text twice.
                    enabled: !compose.busy
                    opacity: enabled ? 1 : 0.5
                    text: Lt.text("confirm")
                    weight: "medium"
                    pixelSize: ScreenUtil.sp(14)
                    color: AppTheme.colors.themeNormal
                    TapHandler { onTapped: compose.confirm(field.text) }
                }
            }
        }
    }

    Rectangle {
        x: 16
        y: 12
        width: parent.width - 32
        height: Math.min(field.implicitHeight, field.lineHeight * 10) + ScreenUtil.h(24)
        radius: 8
        color: AppTheme.colors.cardBg1
        Flickable {
            id: scroller
            anchors.fill: parent
            anchors.margins: ScreenUtil.w(12)
            contentHeight: field.implicitHeight
            clip: true
            TextEdit {
                id: field
                objectName: "announcementField"
                textFormat: TextEdit.PlainText
                readonly property real lineHeight: fontMetrics.height
                width: scroller.width
                wrapMode: TextEdit.Wrap
                inputMethodHints: Qt.ImhMultiLine
                font.family: AppTheme.fontFamily
                font.pointSize: ScreenUtil.spFont(14)
                color: AppTheme.colors.textPrimary
                onTextChanged: {
                    const kept = compose.limited(text)
                    if (kept !== text) {
                        text = kept
                        cursorPosition = text.length
                    }
                }
                onCursorRectangleChanged: {
                    if (cursorRectangle.y + cursorRectangle.height > scroller.contentY + scroller.height)
                        scroller.contentY = cursorRectangle.y + cursorRectangle.height - scroller.height
                }
                FontMetrics { id: fontMetrics; font: field.font }
            }
            StyledText {
                objectName: "announcementHint"
                visible: field.text === ""
                text: Lt.text("im_text_4")
                pixelSize: ScreenUtil.sp(14)
                color: AppTheme.colors.textSecondary
            }
        }
    }
}
