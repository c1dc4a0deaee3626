/*
 * Moves a list of instruments by a random walk in scaled integers and renders their state as
 * ticker JSON. step() is the only place that draws random numbers, two per instrument in list
 * order, so the figures follow from the seed, the list and the number of steps. The ticker methods
 * only read that state, and decimals appear first when formatScaled places the point.
 */
#include "sandbox/src/market_simulator.h"

#include "platform/decimal/decimal.h"

#include <algorithm>

namespace {

qint64 pow10(int n)
{
    qint64 r = 1;
    while (n-- > 0)
        r *= 10;
    return r;
}

MarketSimulator::Instrument make(const char* symbol, const char* base, int priceScale, qint64 price, qint64 maxStep,
                                 qint64 maxQty)
{
    MarketSimulator::Instrument i;
    i.symbol = QString::fromLatin1(symbol);
    i.base = QString::fromLatin1(base);
    i.quote = QStringLiteral("USDT");
    i.priceScale = priceScale;
    i.qtyScale = 4;
    i.price = i.open = i.high = i.low = price;
    i.maxStep = maxStep;
    i.maxQty = maxQty;
    // A day's worth of volume so the lists look alive before the first step.
    i.baseVolume = maxQty * 500;
    // Multiplying the two adds their scales. For BTC, 2500000 * 6500000 at 2 + 4 decimals is 250
    // coins worth 16250000 USDT.
    i.quoteVolume = i.baseVolume * price;
    return i;
}

QString normalised(QStringView s)
{
    QString out;
    out.reserve(s.size());
    for (QChar c : s) {
        if (c != u'_' && c != u'-' && c != u'/')
            out.append(c.toLower());
    }
    return out;
}

} // namespace

MarketSimulator::MarketSimulator(quint64 seed)
{
    reset(seed);
}

void MarketSimulator::reset(quint64 seed)
{
    _seed = seed;
    _rng.seed(seed);
    _steps = 0;
    // Replaces the whole list, so instruments added later are dropped, while the futures shapes
    // callback stays set.
    _instruments = {
        make("btc_usdt", "BTC", 2, 6500000, 1500, 5000),   // 65000.00, +-15.00, up to 0.5
        make("eth_usdt", "ETH", 2, 320000, 150, 50000),    // 3200.00, +-1.50, up to 5
        make("sol_usdt", "SOL", 3, 150000, 300, 500000),   // 150.000, +-0.300, up to 50
        make("xrp_usdt", "XRP", 4, 5000, 20, 50000000),    // 0.5000, +-0.0020, up to 5000
    };
}

// Appending may move the list, so pointers obtained from find() must not be kept across this call.
// Each addition also takes two draws per step, so from the second step on the earlier instruments
// follow other paths than they would without it.
void MarketSimulator::addInstruments(const std::vector<Instrument>& more)
{
    _instruments.insert(_instruments.end(), more.begin(), more.end());
}

// Both ends are included: -1500 to 1500 spans 3001 values. It needs lo <= hi. The plain remainder
// is used because the results of the standard distributions may differ between libraries.
qint64 MarketSimulator::draw(qint64 lo, qint64 hi)
{
    const auto span = static_cast<quint64>(hi - lo) + 1;
    return lo + static_cast<qint64>(_rng() % span);
}

void MarketSimulator::step()
{
    for (auto& i : _instruments) {
        const qint64 delta = draw(-i.maxStep, i.maxStep);
        const qint64 floor = std::max<qint64>(1, i.open / 10);
        // A move that would fall below a tenth of the open is turned round instead of clipped.
        // With a floor of 650000, a price of 650500 and a delta of -1000 becomes 651500.
        i.price = (i.price + delta < floor) ? i.price - delta : i.price + delta;
        i.high = std::max(i.high, i.price);
        i.low = std::min(i.low, i.price);
        const qint64 qty = draw(1, i.maxQty);
        i.baseVolume += qty;
        // Valued at the price just set, so the price has to move before the trade is counted.
        i.quoteVolume += qty * i.price;
    }
    ++_steps;
}

QStringList MarketSimulator::symbols() const
{
    QStringList out;
    for (const auto& i : _instruments)
        out << i.symbol;
    return out;
}

const MarketSimulator::Instrument* MarketSimulator::find(QStringView symbol) const
{
    const QString key = normalised(symbol);
    // Input made only of separators also ends up empty and finds nothing.
    if (key.isEmpty())
        return nullptr;
    for (const auto& i : _instruments) {
        if (normalised(i.symbol) == key)
            return &i;
    }
    return nullptr;
}

// Compares addresses, not symbols, so the argument must be an element of this simulator's own
// list; a copy gives 0.
int MarketSimulator::symbolId(const Instrument& inst) const
{
    for (size_t n = 0; n < _instruments.size(); ++n) {
        if (&_instruments[n] == &inst)
            return static_cast<int>(n) + 1;
    }
    return 0;
}

QString MarketSimulator::formatScaled(qint64 value, int scale)
{
    const bool negative = value < 0;
    // Negating in unsigned arithmetic also works for the smallest qint64, whose positive
    // counterpart doesn't fit the signed type.
    const quint64 magnitude = negative ? 0 - static_cast<quint64>(value) : static_cast<quint64>(value);
    QString digits = QString::number(magnitude);
    if (scale > 0) {
        // Pads until one digit is left before the point: 5 at scale 4 becomes "00005" and then
        // "0.0005".
        if (digits.size() <= scale)
            digits = QString(scale - digits.size() + 1, u'0') + digits;
        digits.insert(digits.size() - scale, u'.');
    }
    return negative ? u'-' + digits : digits;
}

// Scales up before dividing to keep the decimals: a change of 1500 on 6500000 at scale 4 is
// 15000000 / 6500000 = 2, shown as "0.0002". The product must fit in 64 bits, and a zero
// denominator gives a formatted zero.
QString MarketSimulator::ratio(qint64 num, qint64 den, int scale)
{
    if (den == 0)
        return formatScaled(0, scale);
    // C++ division truncates toward zero, which is the rule we want.
    return formatScaled(num * pow10(scale) / den, scale);
}

nlohmann::ordered_json MarketSimulator::spotTicker(const Instrument& i, qint64 t) const
{
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    j["s"] = i.symbol.toStdString();
    j["t"] = t;
    j["cv"] = formatScaled(i.price - i.open, i.priceScale).toStdString();
    j["cr"] = ratio(i.price - i.open, i.open, 4).toStdString();
    j["o"] = formatScaled(i.open, i.priceScale).toStdString();
    j["c"] = formatScaled(i.price, i.priceScale).toStdString();
    j["h"] = formatScaled(i.high, i.priceScale).toStdString();
    j["l"] = formatScaled(i.low, i.priceScale).toStdString();
    // "q" is the traded quantity in the base coin, "v" the traded value in the quote coin (what the
    // lists show and sort as volume).
    j["q"] = formatScaled(i.baseVolume, i.qtyScale).toStdString();
    // Dividing by the quantity scale leaves a value with the price's decimals.
    j["v"] = formatScaled(i.quoteVolume / pow10(i.qtyScale), i.priceScale).toStdString();
    return j;
}

nlohmann::ordered_json MarketSimulator::futuresTicker(const Instrument& i, qint64 t, const FuturesShape& shape) const
{
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    j["s"] = i.symbol.toStdString();
    j["t"] = t;
    j["r"] = ratio(i.price - i.open, i.open, 4).toStdString();
    j["o"] = formatScaled(i.open, i.priceScale).toStdString();
    j["c"] = formatScaled(i.price, i.priceScale).toStdString();
    j["h"] = formatScaled(i.high, i.priceScale).toStdString();
    j["l"] = formatScaled(i.low, i.priceScale).toStdString();
    const QString base = formatScaled(i.baseVolume, i.qtyScale);
    const QString quote = formatScaled(i.quoteVolume / pow10(i.qtyScale), i.priceScale);
    // Whole contracts: base coins (USDT-margined) or quote value (coin-margined) over the contract size.
    const Decimal size = Decimal::fromString(shape.contractSize);
    const Decimal counted = Decimal::fromString(shape.coinMargined ? quote : base);
    // Part contracts are cut off, and a size that isn't positive gives a default Decimal instead
    // of a division. 250 coins at a size of 0.001 make 250000 contracts.
    const Decimal contracts = size.isPositive() ? counted.divide(size, 0, Decimal::Rounding::Floor) : Decimal();
    j["a"] = contracts.toPlainString().toStdString();
    j["v"] = (shape.coinMargined ? base : quote).toStdString();
    return j;
}

nlohmann::ordered_json MarketSimulator::futuresTicker(const Instrument& i, qint64 t) const
{
    // Without a callback, or when it doesn't know the symbol, the default shape applies.
    const std::optional<FuturesShape> shape = _shapes ? _shapes(i.symbol) : std::nullopt;
    return futuresTicker(i, t, shape.value_or(FuturesShape{}));
}

nlohmann::ordered_json MarketSimulator::spotTickers(qint64 t) const
{
    auto list = nlohmann::ordered_json::array();
    for (const auto& i : _instruments)
        list.push_back(spotTicker(i, t));
    return list;
}

nlohmann::ordered_json MarketSimulator::futuresTickers(qint64 t) const
{
    auto list = nlohmann::ordered_json::array();
    for (const auto& i : _instruments)
        list.push_back(futuresTicker(i, t));
    return list;
}

nlohmann::ordered_json MarketSimulator::eventContractPrice(const Instrument& i) const
{
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    j["symbolId"] = QString::number(symbolId(i)).toStdString();
    j["symbol"] = i.symbol.toStdString();
    j["price"] = formatScaled(i.price, i.priceScale).toStdString();
    return j;
}
