// Baseline cost of the exact decimal on the hot paths of market data and order forms:
// parsing frame texts, adding, multiplying and dividing to a scale. Each runs with 8 and with
// 18 fraction digits, the two precisions amounts usually come in. Each operation has a reference
// in the same run: the same texts through Boost's 50-digit decimal float (BM_Boost*).
#include "platform/decimal/decimal.h"

#include <boost/multiprecision/cpp_dec_float.hpp>

#include <QString>
#include <benchmark/benchmark.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr std::size_t kValues = 256; // a power of two, so the index wraps with a mask

// Texts such as "48213.07291846" with a 1 to 6 digit whole part and `decimals` fraction digits.
std::vector<std::string> makeTexts(int decimals, unsigned seed)
{
    std::mt19937_64 rng(seed);
    std::uniform_int_distribution<int> digit(0, 9);
    std::uniform_int_distribution<int> wholeDigits(1, 6);
    std::vector<std::string> texts;
    texts.reserve(kValues);
    for (std::size_t i = 0; i < kValues; ++i) {
        std::string t;
        const int whole = wholeDigits(rng);
        t += static_cast<char>('1' + digit(rng) % 9);
        for (int d = 1; d < whole; ++d)
            t += static_cast<char>('0' + digit(rng));
        t += '.';
        for (int d = 0; d < decimals; ++d)
            t += static_cast<char>('0' + digit(rng));
        texts.push_back(std::move(t));
    }
    return texts;
}

// One operation on two sets of values, a pair at a time: the loop every arithmetic bench times.
template <class Value, class Op>
void timePairs(benchmark::State& state, const std::vector<Value>& a, const std::vector<Value>& b, Op op)
{
    std::size_t i = 0;
    for (auto _ : state) {
        const std::size_t k = i++ & (kValues - 1);
        Value result = op(a[k], b[k]);
        benchmark::DoNotOptimize(result);
    }
}

std::vector<Decimal> makeValues(int decimals, unsigned seed)
{
    std::vector<Decimal> values;
    values.reserve(kValues);
    for (const auto& t : makeTexts(decimals, seed))
        values.push_back(*Decimal::parse(t));
    return values;
}

void BM_ParseBytes(benchmark::State& state)
{
    const auto texts = makeTexts(static_cast<int>(state.range(0)), 1);
    std::size_t i = 0;
    for (auto _ : state) {
        auto d = Decimal::parse(std::string_view(texts[i++ & (kValues - 1)]));
        benchmark::DoNotOptimize(d);
    }
}
BENCHMARK(BM_ParseBytes)->Arg(8)->Arg(18);

void BM_ParseQString(benchmark::State& state)
{
    std::vector<QString> texts;
    for (const auto& t : makeTexts(static_cast<int>(state.range(0)), 1))
        texts.push_back(QString::fromStdString(t));
    std::size_t i = 0;
    for (auto _ : state) {
        auto d = Decimal::parse(texts[i++ & (kValues - 1)]);
        benchmark::DoNotOptimize(d);
    }
}
BENCHMARK(BM_ParseQString)->Arg(8)->Arg(18);

void BM_ToString(benchmark::State& state)
{
    const auto values = makeValues(static_cast<int>(state.range(0)), 2);
    std::size_t i = 0;
    for (auto _ : state) {
        QString s = values[i++ & (kValues - 1)].toString();
        benchmark::DoNotOptimize(s);
    }
}
BENCHMARK(BM_ToString)->Arg(8)->Arg(18);

void BM_Add(benchmark::State& state)
{
    const int decimals = static_cast<int>(state.range(0));
    timePairs(state, makeValues(decimals, 3), makeValues(decimals, 4), std::plus<>());
}
BENCHMARK(BM_Add)->Arg(8)->Arg(18);

void BM_Multiply(benchmark::State& state)
{
    const int decimals = static_cast<int>(state.range(0));
    timePairs(state, makeValues(decimals, 5), makeValues(decimals, 6), std::multiplies<>());
}
BENCHMARK(BM_Multiply)->Arg(8)->Arg(18);

// Quantity from a total at a price: the form's typical division, rounded down to the scale.
void BM_DivideToScale(benchmark::State& state)
{
    const int decimals = static_cast<int>(state.range(0));
    timePairs(state, makeValues(decimals, 7), makeValues(decimals, 8), [decimals](const Decimal& a, const Decimal& b) {
        return a.divide(b, decimals, Decimal::Rounding::Down);
    });
}
BENCHMARK(BM_DivideToScale)->Arg(8)->Arg(18);

// Rounding a product back to the display precision, as every shown amount is.
void BM_SetScale(benchmark::State& state)
{
    const int decimals = static_cast<int>(state.range(0));
    const auto a = makeValues(decimals, 9);
    const auto b = makeValues(decimals, 10);
    std::vector<Decimal> products;
    for (std::size_t k = 0; k < kValues; ++k)
        products.push_back(a[k] * b[k]);
    std::size_t i = 0;
    for (auto _ : state) {
        Decimal r = products[i++ & (kValues - 1)].setScale(decimals, Decimal::Rounding::HalfUp);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_SetScale)->Arg(8)->Arg(18);

// A figure whose fraction ends in a long run of zeros (a hostile or broken feed), stripped for
// display; the reference is parsing the same text, which any display of it pays anyway.
std::string zerosText(std::int64_t zeros)
{
    return "12345.6" + std::string(static_cast<std::size_t>(zeros), '0');
}

void BM_StripLongZeroRun(benchmark::State& state)
{
    const Decimal d = *Decimal::parse(zerosText(state.range(0)));
    for (auto _ : state) {
        Decimal s = d.stripTrailingZeros();
        benchmark::DoNotOptimize(s);
    }
}
BENCHMARK(BM_StripLongZeroRun)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_ParseLongZeroRun(benchmark::State& state)
{
    const std::string text = zerosText(state.range(0));
    for (auto _ : state) {
        auto d = Decimal::parse(text);
        benchmark::DoNotOptimize(d);
    }
}
BENCHMARK(BM_ParseLongZeroRun)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_FormatLongZeroRun(benchmark::State& state)
{
    const Decimal d = *Decimal::parse(zerosText(state.range(0)));
    for (auto _ : state) {
        QString s = d.toPlainString(false);
        benchmark::DoNotOptimize(s);
    }
}
BENCHMARK(BM_FormatLongZeroRun)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The plain reference for the three above: widening the same text to UTF-16, which no display of
// it can avoid. Linear work stays within a small factor of it at every length.
void BM_WidenTextReference(benchmark::State& state)
{
    const std::string text = zerosText(state.range(0));
    for (auto _ : state) {
        QString s = QString::fromLatin1(text.data(), qsizetype(text.size()));
        benchmark::DoNotOptimize(s);
    }
}
BENCHMARK(BM_WidenTextReference)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The references: Boost's cpp_dec_float_50 on the same texts and values.
using BoostDecimal = boost::multiprecision::cpp_dec_float_50;

std::vector<BoostDecimal> makeBoostValues(int decimals, unsigned seed)
{
    std::vector<BoostDecimal> values;
    values.reserve(kValues);
    for (const auto& t : makeTexts(decimals, seed))
        values.emplace_back(t);
    return values;
}

void BM_BoostParse(benchmark::State& state)
{
    const auto texts = makeTexts(static_cast<int>(state.range(0)), 1);
    std::size_t i = 0;
    for (auto _ : state) {
        BoostDecimal d(texts[i++ & (kValues - 1)]);
        benchmark::DoNotOptimize(d);
    }
}
BENCHMARK(BM_BoostParse)->Arg(8)->Arg(18);

void BM_BoostToString(benchmark::State& state)
{
    const int decimals = static_cast<int>(state.range(0));
    const auto values = makeBoostValues(decimals, 2);
    std::size_t i = 0;
    for (auto _ : state) {
        std::string s = values[i++ & (kValues - 1)].str(decimals, std::ios_base::fixed);
        benchmark::DoNotOptimize(s);
    }
}
BENCHMARK(BM_BoostToString)->Arg(8)->Arg(18);

void BM_BoostAdd(benchmark::State& state)
{
    const int decimals = static_cast<int>(state.range(0));
    timePairs(state, makeBoostValues(decimals, 3), makeBoostValues(decimals, 4), std::plus<>());
}
BENCHMARK(BM_BoostAdd)->Arg(8)->Arg(18);

void BM_BoostMultiply(benchmark::State& state)
{
    const int decimals = static_cast<int>(state.range(0));
    timePairs(state, makeBoostValues(decimals, 5), makeBoostValues(decimals, 6), std::multiplies<>());
}
BENCHMARK(BM_BoostMultiply)->Arg(8)->Arg(18);

void BM_BoostDivide(benchmark::State& state)
{
    const int decimals = static_cast<int>(state.range(0));
    timePairs(state, makeBoostValues(decimals, 7), makeBoostValues(decimals, 8), std::divides<>());
}
BENCHMARK(BM_BoostDivide)->Arg(8)->Arg(18);

} // namespace
