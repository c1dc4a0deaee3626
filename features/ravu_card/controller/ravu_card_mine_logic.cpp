/*
 * Feeds a page with a fixed menu, a list of card tiles and a support hint, and turns taps on them
 * into navigation. The menu is built once in the constructor, while the cards come from the
 * repository through refresh, and cardsChanged makes the view read them again as plain maps. The
 * tap handlers take positions, so the menu order and the order of the stored cards must match what
 * the view shows.
 */
#include "features/ravu_card/controller/ravu_card_mine_logic.h"

#include "common/base/error_zone.h"
#include "common/base/page_controller_binding.h"
#include "common/extensions/string_ext.h"
#include "common/theme/app_theme_data.h"
#include "features/ravu_card/apis/ravu_card_repository.h"
#include "features/ravu_card/controller/ravu_card_center_controller.h"
#include "features/ravu_card/controller/ravu_card_zone.h"
#include "l10n/lt_runtime.h"
#include "platform/core/build_settings.h"
#include "platform/router/router.h"

#include <QPointer>
#include <QColor>

namespace {

const bool kRavuCardMineLogicRegistered = PageControllerRegistry::add<RavuCardMineLogic>([] { return new RavuCardMineLogic(); });

const QString kPictures = QStringLiteral("assets/images/ravu_card/");

} // namespace

RavuCardMineLogic::RavuCardMineLogic(QObject* parent) : BaseController(parent)
{
    struct Entry
    {
        const char* title;
        const char* icon;
        bool themed;
    };
    // The entries' pictures follow the theme the page opened in; the profile's keeps its names.
    const Entry entries[] = {{"ravu_card_market", "ic_ravu_card_market", true},
                             {"ravu_mine_profile", "ic_ravu_card_profile", false},
                             {"ravu_transfer_record_history", "ic_ravu_card_transfer_record", true},
                             {"ravu_payee_management", "ic_ravu_card_payee_manager", true}};
    // The position of an entry in the table is the index tapMenu receives, so reordering the table
    // means reordering that switch as well. Titles are translated here and kept as they are while
    // the page lives.
    for (const Entry& e : entries) {
        QString light = kPictures + QLatin1String(e.icon) + QStringLiteral(".svg");
        QString dark = kPictures + QLatin1String(e.icon) + QStringLiteral("_dark.svg");
        // Both variants go through the theme's lookup; an entry that is not themed keeps plain
        // paths, such as assets/images/ravu_card/ic_ravu_card_profile.svg and its _dark twin.
        if (e.themed) {
            light = AppThemeData::instance().asset(light);
            dark = AppThemeData::instance().asset(dark);
        }
        _menu.append(QVariantMap{{"title", LtRuntime::textByKey(QLatin1String(e.title))}, {"icon", light}, {"darkIcon", dark}});
    }
}

QCoro::Task<> RavuCardMineLogic::onRefresh()
{
    QPointer<RavuCardMineLogic> self(this);
    const auto list = co_await RavuCardRepository::getMyCardList();
    // Nothing is emitted once the page is gone, because _cards and both signals belong to the
    // destroyed object.
    if (!self)
        co_return;
    if (list) {
        _cards = *list;
        Q_EMIT cardsChanged();
    }
    Q_EMIT refreshDone();
}

void RavuCardMineLogic::refresh()
{
    ravu_card_zone::run(this, &RavuCardMineLogic::onRefresh);
}

QVariantList RavuCardMineLogic::cardsValue() const
{
    QVariantList out;
    for (const RavuCardCardItem& c : _cards) {
        // A status without a colour leaves this empty, and the tile then gets an empty statusColor
        // string.
        const auto colour = ravu_card_status::color(c.cardStatus());
        out.append(QVariantMap{{"title", ravu_card_type::displayName(c.cardType())},
                               {"status", ravu_card_status::displayName(c.cardStatus())},
                               {"statusColor", colour ? colour->name() : QString()},
                               {"physical", c.cardType() == RavuCardVisaCardType::physical},
                               {"cardNumber", c.hideCardNumber()}});
    }
    return out;
}

QString RavuCardMineLogic::serviceEmail()
{
    return BuildSettings::string(QStringLiteral("ravuCardServiceEmail"));
}

QString RavuCardMineLogic::hint() const
{
    return StringExt::format(LtRuntime::textByKey(QStringLiteral("ravu_mine_customer_service_hint")), {serviceEmail()});
}

void RavuCardMineLogic::tapMenu(int index)
{
    switch (index) {
    case 0: toCardCenter(); break;
    case 1: Router::instance().toNamed(QStringLiteral("/ravuCard/personInfo")); break;
    case 2: Router::instance().toNamed(QStringLiteral("/ravuCard/transaction/records")); break;
    case 3: Router::instance().toNamed(QStringLiteral("/ravuCard/payee")); break;
    default: break;
    }
}

void RavuCardMineLogic::tapCard(int index)
{
    // The index comes from the view and may be out of range, for instance after a reload shortened
    // the list.
    if (index < 0 || index >= _cards.size())
        return;
    const RavuCardCardItem& c = _cards.at(index);
    if (c.cardStatus() == ravuCardStatus::unverified) {
        const QString route = c.cardType() == RavuCardVisaCardType::physical ? QStringLiteral("/ravuCard/kyc/verify")
                                                                              : QStringLiteral("/ravuCard/kyc/virtual/verify");
        Router::instance().toNamed(route, {},
                                   {{QStringLiteral("kyc.orderNo"), c.merOrderNo},
                                    {QStringLiteral("kyc.backTo"), QStringLiteral("/ravuCard/mine")}});
        // Without this return the detail route would be opened right after the identity page.
        return;
    }
    Router::instance().toNamed(QStringLiteral("/ravuCard/detail"), toQJsonValue(c.toJson()).toObject().toVariantMap());
}

void RavuCardMineLogic::toCardCenter()
{
    // A registered centre controller is taken as the sign that its page is in the stack; popping
    // back to it avoids opening a second copy.
    if (Get::isRegistered<ravuCardCenterController>())
        Router::instance().popUntil(QStringLiteral("/ravuCard/center"));
    else
        Router::instance().toNamed(QStringLiteral("/ravuCard/center"));
}
