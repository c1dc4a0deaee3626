import QtQuick
import App

// The tick row under the sign-up form: "I agree Terms of Service&Privacy Policy", and the error
// under it. The picture follows isChecked as the parent passes it; a tap reports the row's own
// flag, which the parent passes back.
Column {
    id: root

    property bool isChecked: false
    property string errorText: ""
    property bool _checked: false

    /// The new tick value.
    signal changed(bool value)
    /// A link: its page title and its web page's address on the current network line.
    signal tapLink(string title, string url)

    objectName: "userArgument"
    spacing: ScreenUtil.h(4)

    Row {
        width: parent.width
        spacing: ScreenUtil.w(6)
        ThemedImage {
            objectName: root.objectName + "Tick"
            anchors.top: parent.top
            anchors.topMargin: ScreenUtil.h(1)
            width: ScreenUtil.w(16)
            height: ScreenUtil.w(16)
            source: AppThemeData.asset(root.isChecked ? "assets/ravu_images/icon-favorites-checked.svg"
                                                      : "assets/ravu_images/icon-favorites-unchecked.svg")
            fallbackSource: root.isChecked ? "assets/ravu_images/icon-favorites-checked.svg"
                                           : "assets/ravu_images/icon-favorites-unchecked.svg"
            tint: root.isChecked ? "transparent" : AppTheme.colors.textTertiary
            TapHandler {
                margin: ScreenUtil.w(6)
                onTapped: {
                    root._checked = !root._checked
                    root.changed(root._checked)
                }
            }
        }
        StyledText {
            objectName: root.objectName + "Text"
            width: parent.width - ScreenUtil.w(22)
            maximumLineCount: 2
            wrapMode: Text.Wrap
            elide: Text.ElideRight
            textFormat: Text.StyledText
            pixelSize: ScreenUtil.sp(12)
            color: AppTheme.colors.textSecondary
            linkColor: AppTheme.colors.themeNormal
            text: SafeMarkup.styled(Lt.text("i_agree") + " <a href=\"terms\">" + Lt.text("service_contract") + "</a>&amp;<a href=\"privacy\">"
                  + Lt.text("privacy_policy") + "</a>")
            onLinkActivated: (link) => {
                if (link === "terms")
                    root.tapLink(Lt.text("user_agreement"), WidgetUtils.h5Url("/user/user_agreement"))
                else
                    root.tapLink(Lt.text("privacy_policy"), WidgetUtils.h5Url("/user/privacy_policy"))
            }
        }
    }
    StyledText {
        objectName: root.objectName + "Error"
        width: parent.width
        wrapMode: Text.Wrap
        text: root.errorText
        pixelSize: ScreenUtil.sp(12)
        color: AppTheme.colors.red3
    }
}
