import QtQuick
import App
import App.features.account

// "/preference/language": the app's languages with the current one ticked.
BasePage {
    id: page

    property string routeName
    property var routeArguments: ({})
    readonly property var ctl: page.safeController

    objectName: "preferenceLanguagePage"
    controllerType: "PreferenceLanguageController"

    appBar: Component { CommonAppBar { leading: Component { NewBackButton {} } } }

    // The caller registered the controller; it is filled once from the route's arguments.
    property bool argumentsSet: false
    function applyArguments() {
        if (page.ctl && !page.argumentsSet) {
            page.argumentsSet = true
            page.ctl.setArguments(page.routeArguments ? page.routeArguments : ({}))
        }
    }
    onCtlChanged: page.applyArguments()
    Component.onCompleted: page.applyArguments()

    ListView {
        id: list
        objectName: "preferenceLanguageList"
        anchors.fill: parent
        anchors.leftMargin: ScreenUtil.w(16)
        anchors.rightMargin: ScreenUtil.w(16)
        topMargin: ScreenUtil.h(8)
        bottomMargin: ScreenUtil.h(8)
        clip: true
        model: page.ctl ? page.ctl.languageList : []
        header: StyledText {
            width: list.width
            bottomPadding: ScreenUtil.h(8)
            text: page.ctl ? page.ctl.title : ""
            weight: "medium"
            pixelSize: ScreenUtil.sp(24)
            color: AppTheme.colors.textPrimary
        }
        delegate: PreferenceItemView {
            required property var modelData
            required property int index
            objectName: "languageRow" + index
            width: list.width
            text: modelData.displayName
            selected: modelData.checked
            highlightSelected: true
            onTap: page.ctl.choose(index)
        }
    }
}
