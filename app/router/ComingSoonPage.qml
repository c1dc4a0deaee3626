import QtQuick
import App

// The page of every route whose screen is not built yet: the standard top bar with the route's
// title, and a "Coming Soon" note.
BasePage {
    id: page
    objectName: "comingSoonPage"

    property string title
    // Given by the navigator; the raw path is for logs, never shown.
    property string routeName
    // A tab of the shell is a root: there is nothing to go back to.
    property bool showBack: true

    appBar: Component {
        CommonAppBar {
            objectName: "comingSoonAppBar"
            title: page.title
            showLeading: page.showBack
            backCallback: function() { Router.back() }
        }
    }

    Column {
        anchors.centerIn: parent
        width: parent ? parent.width - ScreenUtil.w(48) : 0
        spacing: ScreenUtil.h(8)

        ExImage {
            anchors.horizontalCenter: parent.horizontalCenter
            name: "illustration_icon"
            width: ScreenUtil.w(72)
            height: ScreenUtil.w(72)
        }

        TokenText {
            objectName: "comingSoonTitle"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            token: "semiBold16textPrimary"
            text: page.title
            wrapMode: Text.Wrap
        }

        TokenText {
            objectName: "comingSoonText"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            token: "regular12textSecondary"
            text: Lt.text("coming_soon")
        }
    }
}
