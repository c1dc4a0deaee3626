import QtQuick
import App
import App.features.trade

// The landscape page's market header: the name over the price line, the quick figures at the right.
// It is the upright header's compact form, so both read the page's figures the same way.
MarketCurrentHeaderWidget {
    compact: true
}
