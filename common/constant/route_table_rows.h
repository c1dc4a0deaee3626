#pragma once
// One row of the route table, as generated from route_table.tsv and route_pages.tsv.
#include "platform/router/router.h"

#include <QString>
#include <vector>

struct RouteTableRow
{
    QString path;
    QString page;  // the page's name
    QString title; // readable form of the page's name, shown while the page is not built
    bool guarded = false;
    RouteTransition transition = RouteTransition::Slide;
    QString group;    // "main", "trade" or "event_contract"
    QString binding;  // name of the binding run when the route is pushed; empty for none
    QString settings; // JSON object of fixed page properties; empty for none
    QString qml;      // the built page; empty while the route opens the "coming soon" page
};

/// Every row, in table order (generated).
const std::vector<RouteTableRow>& routeTableRows();

/// A built page that no route opens: a piece another module's screen loads by name.
struct EmbeddedPageRow
{
    QString page;
    QString qml;
};

/// The embedded pages, in the order of route_pages.tsv (generated).
const std::vector<EmbeddedPageRow>& embeddedPageRows();
