import QtQuick
import App
import App.features.trade

// A row of selectable options (K-line intervals, indicators), single or multiple choice (at most
// four). A tap reports the chosen options' positions, sorted; in multiple mode `selectedOptions`
// is updated in place as well.
//   MultiSelectorTabWidget { options: ["1m", "5m", "1h"]; selectedOptions: ["5m"]; onChanged: (ix) => ... }
Item {
    id: root

    property var options: []
    property var selectedOptions: []
    property bool multiple: false
    property bool compact: false
    property real itemInset: ScreenUtil.w(8)
    property string unselectedToken: "regular14textSecondary"
    property string selectedToken: "medium14textPrimary"
    // (option, index, selected) => Component or null
    property var itemBuilder: null
    readonly property var shownSelection: MultiSelectorRules.shown(root.selectedOptions || [], root.multiple)

    signal changed(var indices)

    objectName: "multiSelectorTabWidget"
    implicitWidth: row.implicitWidth
    implicitHeight: ScreenUtil.w(32)

    function tapOption(option) {
        const r = MultiSelectorRules.toggle(root.options, root.selectedOptions || [], option, root.multiple)
        if (root.multiple)
            root.selectedOptions = r.selected
        root.changed(r.indices)
    }

    Row {
        id: row
        height: root.height
        readonly property real itemsWidth: {
            let w = 0
            for (let i = 0; i < repeater.count; ++i)
                w += repeater.itemAt(i) ? repeater.itemAt(i).implicitWidth : 0
            return w
        }
        spacing: root.compact || repeater.count < 2 ? 0 : Math.max(0, (root.width - row.itemsWidth) / (repeater.count - 1))

        Repeater {
            id: repeater
            model: root.options
            delegate: CustomInkWell {
                id: option
                required property var modelData
                required property int index
                readonly property bool selected: root.shownSelection.indexOf(option.modelData) >= 0
                readonly property var built: root.itemBuilder ? root.itemBuilder(option.modelData, option.index, option.selected) : null
                objectName: root.objectName + "Option" + option.index
                implicitWidth: content.implicitWidth + 2 * root.itemInset
                height: row.height
                onTap: root.tapOption(option.modelData)
                Loader {
                    id: content
                    anchors.centerIn: parent
                    sourceComponent: option.built ? option.built : defaultText
                }
                Component {
                    id: defaultText
                    TokenText {
                        token: option.selected ? root.selectedToken : root.unselectedToken
                        text: option.modelData
                    }
                }
            }
        }
    }
}
