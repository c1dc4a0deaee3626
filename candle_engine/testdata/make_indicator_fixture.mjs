// Writes indicator_fixture.json: a seeded candle series and the values a well-known indicator
// package computes for it. Run once by hand (not by CI):
//   npm install technicalindicators@3.1.0 && node make_indicator_fixture.mjs > indicator_fixture.json
//
// Where the package defines an indicator differently from the chart, the script feeds it so the two
// definitions meet, and the test converts what is left:
// - EMA and MACD seed with a simple average of the first period, the chart with the first close; RSI
//   seeds its averages with simple means, the chart with zero. Prefixing the closes with copies of
//   the first close makes every seed equal to the chart's, so the values match exactly (RSI is
//   rounded by the package to 2 decimals).
// - BOLL: the package's deviation divides by n, the chart's by n - 1; the test rescales.
// - KDJ: the chart's raw value is a stochastic over closes only, so the package's stochastic gets
//   the closes as highs and lows; its signal line is the chart's smoothed raw value S.
// - WR: the chart's window is p + 1 candles, so the package runs with period p + 1.
// - OBV: the package keeps volume on an unchanged close, the chart subtracts it; the seeded closes
//   never repeat, and the chart divides by one million.
// - StochRSI: the chart's RSI uses plain means, so it is composed from the package's SMA and
//   stochastic rather than taken from its Wilder-based StochasticRSI.
// - SAR follows another reversal rule in the package and is checked by hand-worked cases instead.
import ti from 'technicalindicators';

let seed = 20240601;
const rnd = () => { seed = (seed * 1103515245 + 12345) % 2147483648; return seed / 2147483648; };

const N = 300;
const candles = [];
let price = 100;
for (let i = 0; i < N; i++) {
  const open = price;
  const close = Math.round((open * (1 + (rnd() - 0.5) * 0.04)) * 1e4) / 1e4;
  const high = Math.round(Math.max(open, close) * (1 + rnd() * 0.01) * 1e4) / 1e4;
  const low = Math.round(Math.min(open, close) * (1 - rnd() * 0.01) * 1e4) / 1e4;
  const vol = Math.round((1000 + rnd() * 9000) * 1e2) / 1e2;
  candles.push({ time: 1700000000000 + i * 60000, open, high, low, close, vol });
  price = close;
}
const closes = candles.map(c => c.close);
const vols = candles.map(c => c.vol);

// Aligns a package result (one value per input from some index on) to the end of the series.
const align = (out, len = N) => {
  const r = new Array(len).fill(null);
  for (let j = 0; j < out.length && j < len; j++) r[len - 1 - j] = out[out.length - 1 - j];
  return r;
};
const PAD = 400;
const padded = Array(PAD).fill(closes[0]).concat(closes);
const unpad = out => align(out, N + PAD).slice(PAD);

const expected = {};
expected.ma = [7, 25, 99].map(p => align(ti.SMA.calculate({ period: p, values: closes })));
expected.ema = [7, 25, 99].map(p => unpad(ti.EMA.calculate({ period: p, values: padded })));
expected.volMa5 = align(ti.SMA.calculate({ period: 5, values: vols }));
expected.volMa10 = align(ti.SMA.calculate({ period: 10, values: vols }));
const bb = align(ti.BollingerBands.calculate({ period: 21, stdDev: 2, values: closes }));
expected.boll = bb.map(b => b && { middle: b.middle, upper: b.upper, lower: b.lower });
const macd = unpad(ti.MACD.calculate({ values: padded, fastPeriod: 12, slowPeriod: 26, signalPeriod: 9,
  SimpleMAOscillator: false, SimpleMASignal: false }));
expected.macd = macd.map(m => m && { dif: m.MACD, dea: m.signal });
expected.rsi = [6, 12, 24].map(p => unpad(ti.RSI.calculate({ period: p, values: padded })));
expected.wr = [10, 6].map(p => align(ti.WilliamsR.calculate({ period: p + 1, high: candles.map(c => c.high),
  low: candles.map(c => c.low), close: closes })));
const obv = align(ti.OBV.calculate({ close: closes, volume: vols }));
expected.obv = obv.map(v => v === null ? null : v / 1e6);
const kdj = align(ti.Stochastic.calculate({ period: 9, signalPeriod: 3, high: closes, low: closes, close: closes }));
expected.kdjSmoothedRsv = kdj.map(k => (k && k.d !== undefined) ? k.d : null);

// StochRSI(14, 3, 3) with plain-mean RSI.
const q = 14, u = 3, v = 3;
const diffs = closes.slice(1).map((c, i) => c - closes[i]);
const gains = ti.SMA.calculate({ period: q, values: diffs.map(d => Math.max(d, 0)) });
const losses = ti.SMA.calculate({ period: q, values: diffs.map(d => Math.max(-d, 0)) });
const rsi = gains.map((g, i) => 100 - 100 / (g / losses[i] + 1));
const stoch = ti.Stochastic.calculate({ period: q, signalPeriod: 1, high: rsi, low: rsi, close: rsi }).map(s => s.k / 100);
const avg = ti.SMA.calculate({ period: v, values: ti.SMA.calculate({ period: u, values: stoch }) });
expected.stochRsi = align(stoch);
expected.stochRsiAverage = align(avg);

process.stdout.write(JSON.stringify({ candles, expected }) + '\n');
