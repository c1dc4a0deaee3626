import QtQuick
import App

// "/myTeam/main/notify": the main notice switch and, while it is on, one switch per notice kind.
// The values live only as long as the page; nothing is stored or sent.
BasePage {
    id: page
    property string routeName
    objectName: "myTeamNotifyPage"
    controllerType: "MyTeamNotifyController"
    backgroundColor: AppTheme.colors.bgCommonPrimary

    property bool notify: true
    property var values: ({ "willUpgrade": false, "upgradeNotify": true, "reduceNotify": false })
    // Row titles, matched to the notice keys by position.
    property var titles: []
    // The notice keys in their order.
    readonly property var _options: ["willUpgrade", "upgradeNotify", "reduceNotify"]
    Component.onCompleted: titles = [Lt.text("my_team_text_29"), Lt.text("my_team_text_30"), Lt.text("my_team_text_31")]

    appBar: Component {
        CommonAppBar {
            objectName: "myTeamNotifyAppBar"
            width: parent ? parent.width : ScreenUtil.screenWidth
            title: Lt.text("my_team_level_7")
            backCallback: function() { Router.back() }
        }
    }

    component NoticeRow: Item {
        id: row
        property string title
        property bool checked: false
        property bool isChild: false
        signal switched(bool value)
        width: parent ? parent.width : ScreenUtil.screenWidth
        height: Math.max(label.implicitHeight, toggle.height) + 2 * ScreenUtil.h(12)
        StyledText {
            id: label
            objectName: row.objectName + "Title"
            x: ScreenUtil.w(row.isChild ? 25 : 15)
            anchors.verticalCenter: parent.verticalCenter
            text: row.title
            pixelSize: ScreenUtil.sp(14)
            color: AppTheme.colors.textPrimary
        }
        ToggleSwitch {
            id: toggle
            objectName: row.objectName + "Switch"
            anchors.right: parent.right
            anchors.rightMargin: ScreenUtil.w(15)
            anchors.verticalCenter: parent.verticalCenter
            value: row.checked
            activeColor: "#FF00BDDE"
            onToggle: (value) => row.switched(value)
        }
    }

    Column {
        width: parent.width
        NoticeRow {
            objectName: "myTeamNotifyMain"
            title: Lt.text("my_team_text_32")
            checked: page.notify
            onSwitched: (value) => page.notify = value
        }
        Repeater {
            model: page.notify ? page._options : []
            delegate: NoticeRow {
                required property string modelData
                required property int index
                objectName: "myTeamNotify_" + modelData
                title: page.titles[index] || ""
                isChild: true
                checked: page.values[modelData] === true
                onSwitched: (value) => {
                    const next = Object.assign({}, page.values)
                    next[modelData] = value
                    page.values = next
                }
            }
        }
    }
}
