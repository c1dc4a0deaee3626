import QtQuick
import App

// The percentage slider with five diamond nodes: reports the whole percent after a drag or a tap;
// updateValue(fraction) moves the thumb without a report.
NodeSliderBar {
    id: root
    signal change(int percent)

    objectName: "diamondNodeSlisder"
    maxValue: 100
    minValue: 0
    showLabels: false
    activeColor: AppTheme.colors.btnPrimary

    function updateValue(fraction) {
        if (fraction >= 0 && fraction <= 1)
            root.sliderState.updateValue(fraction)
    }

    onChangeEnd: (amount) => root.change(amount)
    onChanged: (amount, fraction) => root.change(amount)
}
