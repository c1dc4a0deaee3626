import QtQuick
import App
import App.features.trade

// The collapsed selector of the futures order form (order type, trigger price kind): the current
// choice with its icon and a down arrow. A tap opens the sheet of cards; a choice reaches
// `selected` and the owner passes the new `index` back. The title's information icon asks the
// owner for the explanation through `explainRequested`, 100 ms after the sheet has closed.
//   DropListView { index: form.typeIndex; title: "Order type"; items: [{text: "Limit"}, {text: "Market"}]
//                  onSelected: (i) => form.typeIndex = i }
CustomInkWell {
    id: root

    property int index: 0
    property string title
    property bool showArrow: true
    property var items: []
    property string textToken: "medium14textPrimary"
    property int textAlignment: Text.AlignLeft
    readonly property var current: root.index >= 0 && root.index < root.items.length ? root.items[root.index] : null
    readonly property bool hasIcon: root.current !== null && !!root.current.icon
    readonly property bool iconIsEntry: root.hasIcon && ExImages.hasEntry(root.current.icon)

    signal selected(int index)
    signal explainRequested()

    objectName: "dropListView"
    implicitWidth: ScreenUtil.w(160)
    implicitHeight: ScreenUtil.w(40)
    onTap: TradeSheets.showDropListDialog(root.title, root.items, root.index, (i) => root.selected(i), function(result) {
        if (result !== undefined && result !== null && typeof result === "object" && result.explain)
            explainTimer.start()
    })

    Timer { id: explainTimer; interval: 100; onTriggered: root.explainRequested() }

    Row {
        x: ScreenUtil.w(12)
        width: root.width - 2 * ScreenUtil.w(12)
        height: root.height
        // An icon names an entry of the image table (drawn in its theme tint) or an SVG path.
        Item {
            objectName: "dropListViewIcon"
            anchors.verticalCenter: parent.verticalCenter
            visible: root.hasIcon
            width: visible ? ScreenUtil.w(16) : 0
            height: ScreenUtil.w(16)
            Loader {
                anchors.centerIn: parent
                active: root.iconIsEntry
                sourceComponent: ExImage { name: root.current?.icon ?? "" }
            }
            SafeSvgAsset {
                anchors.fill: parent
                visible: !root.iconIsEntry
                path: root.hasIcon && !root.iconIsEntry ? root.current.icon : ""
            }
        }
        // 2 after the icon only; the label runs up to the arrow
        Item { visible: root.hasIcon; width: visible ? ScreenUtil.w(2) : 0; height: 1 }
        TokenText {
            objectName: "dropListViewText"
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - (arrow.visible ? arrow.width : 0)
                   - (root.hasIcon ? ScreenUtil.w(16) + ScreenUtil.w(2) : 0)
            horizontalAlignment: root.textAlignment
            elide: Text.ElideRight
            token: root.textToken
            lineHeightMode: Text.FixedHeight
            lineHeight: ScreenUtil.spFont(14) * 1.5
            text: root.current ? root.current.text : ""
        }
        ExImage {
            id: arrow
            objectName: "dropListViewArrow"
            anchors.verticalCenter: parent.verticalCenter
            visible: root.showArrow
            name: "icon_arrow_down"
        }
    }
}
