// One keystroke on the outbound amount page: the width filter and the decimal filter on the new
// text, the shared font size of the amount and its estimate, the estimate itself and the rate line,
// as the page rebuilds its calculator box. Target: under 2 ms per keystroke.
#include "bench/bench_support.h"
#include "common/theme/app_fonts.h"
#include "features/visa/visa_outbound_transfer/controller/visa_outbound_transfer_flow_controller.h"
#include "features/visa/visa_outbound_transfer/visa_outbound_adaptive_amount.h"

#include <QFont>
#include <QRegularExpression>
#include <benchmark/benchmark.h>

namespace {

void environment()
{
    guiBenchEnvironment("outbound_amount_keystroke_bench");
    static const bool fonts = [] {
        loadAppFonts();
        return true;
    }();
    (void)fonts;
}

void BM_OutboundAmountKeystroke(benchmark::State& state)
{
    environment();
    VisaOutboundTransferFlowController flow;
    flow.setRatesForTest({{"usdt", {{"cny", *Decimal::parse("7.2954")}, {"usd", *Decimal::parse("1.0002")}}}});
    flow.setWalletType(QStringLiteral("ALIPAY"));
    QFont base;
    base.setWeight(QFont::Medium);
    base.setPixelSize(20);
    const double slot = 160;
    const VisaOutboundAdaptiveAmountInputFormatter widthFilter(slot, base);
    // The decimal filter of the field: digits with one point and at most 8 decimals.
    static const QRegularExpression decimals(QStringLiteral("^[0-9]*\\.?[0-9]{0,8}$"));
    const QString typed = QStringLiteral("1234567.12345678");
    qsizetype at = 0;
    QString text;
    for (auto _ : state) {
        const QString proposed = text + typed.at(at);
        at = (at + 1) % typed.size();
        QString kept = widthFilter.formatEditUpdate(text, proposed);
        if (!decimals.match(kept).hasMatch())
            kept = text;
        text = at == 0 ? QString() : kept;
        flow.setAmountText(text);
        const QString estimate = flow.receiveFiatAmountDisplayText();
        const double size = VisaOutboundAdaptiveAmountTextHelper::resolveSharedFontSize(base, {text, estimate}, slot);
        const auto rate = flow.lockedExchangeRateLine();
        benchmark::DoNotOptimize(size);
        benchmark::DoNotOptimize(rate);
    }
}

} // namespace

BENCHMARK(BM_OutboundAmountKeystroke)->Unit(benchmark::kMicrosecond);
