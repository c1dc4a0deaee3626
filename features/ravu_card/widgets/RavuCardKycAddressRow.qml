import QtQuick
import App

// City, district and street side by side, each centred; `keys` names the record keys they write and
// `values` holds their texts in the same order.
Row {
    id: root

    property var ctl: null
    property var keys: []
    property var values: []
    readonly property real cell: (root.width - 2 * ScreenUtil.w(16)) / 3

    spacing: 0

    Repeater {
        model: [{ "hint": "kyc_city" }, { "hint": "ravu_card_address_region" }, { "hint": "ravu_card_address_street" }]
        Row {
            required property var modelData
            required property int index
            RavuCardFormItemWidget {
                objectName: root.objectName + parent.index
                width: root.cell
                subTitle: Lt.text(parent.modelData.hint)
                maxLength: 100
                textAlign: TextInput.AlignHCenter
                sidePadding: ScreenUtil.w(6)
                text: root.values[parent.index] || ""
                onEdited: function(t) { root.ctl.setField(root.keys[parent.index], t) }
            }
            Item {
                visible: parent.index < 2
                width: ScreenUtil.w(16)
                height: ScreenUtil.w(48)
                ThemedImage { anchors.centerIn: parent; width: ScreenUtil.w(16); height: ScreenUtil.w(16); source: "assets/images/ravu_card/ic_ravu_address_gap.svg"; tint: AppTheme.colors.textSecondary }
            }
        }
    }
}
