#include "features/trade/common/web_socket/tickers_frame_scanner.h"

#include "common/network/websocket/flat_list_scanner.h"
#include "common/network/websocket/object_frame.h"

#include <array>
#include <utility>
#include <vector>

namespace web_socket {

namespace {

using namespace json_frame;

// A string's text, straight from the input when it can be.
simdjson::error_code textOf(od::value v, std::string_view& out)
{
    if (const auto plain = plainText(v)) {
        out = *plain;
        return simdjson::SUCCESS;
    }
    return v.get_string().get(out);
}

// null leaves the field absent, as in the general reader; a value of another type declines.
bool textField(od::value v, std::optional<QString>& out)
{
    std::string_view s;
    const auto e = textOf(v, s);
    if (!e) {
        out = toQString(s);
        return true;
    }
    bool isNull = false;
    return e == simdjson::INCORRECT_TYPE && !v.is_null().get(isNull) && isNull;
}

// A whole number or null; anything else declines.
bool integerField(od::value v, std::optional<qint64>& out)
{
    int64_t i = 0;
    if (!v.get_int64().get(i)) {
        out = i;
        return true;
    }
    bool isNull = false;
    if (!v.is_null().get(isNull) && isNull) {
        out.reset();
        return true;
    }
    return false;
}

bool ticker(od::object object, FuturesTicker& t)
{
    for (auto member : object) {
        od::field field;
        std::string_view key;
        if (std::move(member).get(field) || keyOf(field, key))
            return false;
        if (key.size() != 1)
            continue;
        std::optional<QString>* slot = nullptr;
        switch (key[0]) {
        case 's': slot = &t.s; break;
        case 'r': slot = &t.r; break;
        case 'o': slot = &t.o; break;
        case 'l': slot = &t.l; break;
        case 'h': slot = &t.h; break;
        case 'c': slot = &t.c; break;
        case 'a': slot = &t.a; break;
        case 'v': slot = &t.v; break;
        case 't':
            if (!integerField(field.value(), t.t))
                return false;
            continue;
        default: continue;
        }
        if (!textField(field.value(), *slot))
            return false;
    }
    return true;
}

bool ticker(od::object object, SpotTicker24h& t)
{
    for (auto member : object) {
        od::field field;
        std::string_view key;
        if (std::move(member).get(field) || keyOf(field, key))
            return false;
        std::optional<QString>* slot = nullptr;
        if (key.size() == 1) {
            switch (key[0]) {
            case 's': slot = &t.s; break;
            case 'o': slot = &t.o; break;
            case 'h': slot = &t.h; break;
            case 'l': slot = &t.l; break;
            case 'c': slot = &t.c; break;
            case 'q': slot = &t.q; break;
            case 'v': slot = &t.v; break;
            default: break;
            }
        } else if (key == "cr") {
            slot = &t.cr;
        }
        std::optional<QString> ignored;
        if (slot || key == "cv") {
            // "cv" is not kept but must be a text when present
            if (!textField(field.value(), slot ? *slot : ignored))
                return false;
        }
    }
    return true;
}

// The figure texts of the last frame by ticker and field: most figures stay from one second to
// the next, and one that did shares the text already made for it. The texts of one ticker that
// moved are made together in one buffer (each slice a QString of its own holding a reference to
// it, with its own terminating zero), so a moving ticker costs one allocation, not one a figure.
// A frame takes thousands of references, nearly all to a few buffers a ticker: each buffer's are
// added at once when the ticker is done, as the atomic additions cost more than the scan.
// A record of the last frame written over in place is its own known texts: one that stayed is
// left untouched, and the fields the frame no longer has are cleared when it is done.
class Texts
{
public:
    static constexpr int kFields = 8;
    using Slots = std::array<std::optional<QString>*, kFields>;

    /// Before a new record's fields: the previous ticker is finished.
    void begin(std::size_t index)
    {
        finish();
        _index = index;
        _inPlace = false;
        if (index < kMax && index >= _known.size())
            _known.resize(index + 1);
    }

    /// Before the fields of a record of the last frame, to be written over.
    void begin(std::size_t index, const Slots& fields)
    {
        finish();
        _index = index;
        _inPlace = true;
        _all = fields;
    }

    /// The field's text into slot, now when it stayed, at finish() when it moved.
    void take(int field, std::string_view bytes, std::optional<QString>& slot)
    {
        const unsigned bit = 1u << field;
        _moved &= ~bit; // a repeated key: the last one counts, as in the general reading
        _taken |= bit;
        if (_inPlace) {
            if (slot && flat_scan::sameText(*slot, bytes))
                return;
        } else if (slot) {
            settle(); // a repeated key: the value it replaces must hold its reference
        }
        if (bytes.empty() || (!_inPlace && _index >= kMax)) {
            slot = toQString(bytes);
            return;
        }
        if (_inPlace) {
            _moved |= bit;
            _bytes[field] = bytes;
            _slots[field] = &slot;
            return;
        }
        QString& known = _known[_index][std::size_t(field)];
        if (flat_scan::sameText(known, bytes)) {
            // The known text holds the buffer until settle() adds this copy's reference.
            QString::DataPointer& d = known.data_ptr();
            slot.emplace(QString::DataPointer(d.d_ptr(), d.data(), d.size));
            owe(d.d_ptr(), 1);
            return;
        }
        _moved |= bit;
        _bytes[field] = bytes;
        _slots[field] = &slot;
    }

    /// Makes the ticker's moved texts and adds the references owed.
    void finish()
    {
        settle();
        // Once only: the record may be gone by the next call.
        const bool inPlace = std::exchange(_inPlace, false);
        if (inPlace) {
            for (int f = 0; f < kFields; ++f) {
                if (!(_taken & (1u << f)))
                    _all[std::size_t(f)]->reset();
            }
        }
        _taken = 0;
        if (!_moved)
            return;
        qsizetype total = 0;
        int count = 0;
        for (int f = 0; f < kFields; ++f) {
            if (_moved & (1u << f)) {
                total += qsizetype(_bytes[f].size()) + 1;
                ++count;
            }
        }
        QString buffer(total - 1, Qt::Uninitialized);
        QString::DataPointer& block = buffer.data_ptr();
        // Each slice is held in the ticker and, for a new record, as the known text.
        block.d_ptr()->ref_.fetchAndAddRelaxed(inPlace ? count : 2 * count);
        char16_t* out = block.data();
        for (int f = 0; f < kFields; ++f) {
            if (!(_moved & (1u << f)))
                continue;
            char16_t* from = out;
            for (const char c : _bytes[f])
                *out++ = char16_t(c);
            *out++ = u'\0'; // the last one is the buffer's own
            const qsizetype size = qsizetype(_bytes[f].size());
            if (!inPlace)
                _known[_index][std::size_t(f)] = QString(QString::DataPointer(block.d_ptr(), from, size));
            _slots[f]->emplace(QString::DataPointer(block.d_ptr(), from, size));
        }
        _moved = 0;
    }

private:
    static constexpr std::size_t kMax = 4096;

    void owe(QArrayData* d, int n)
    {
        for (int i = 0; i < _owedCount; ++i) {
            if (_owed[i].first == d) {
                _owed[i].second += n;
                return;
            }
        }
        _owed[_owedCount++] = {d, n};
    }

    void settle()
    {
        for (int i = 0; i < _owedCount; ++i)
            _owed[i].first->ref_.fetchAndAddRelaxed(_owed[i].second);
        _owedCount = 0;
    }

    std::vector<std::array<QString, kFields>> _known;
    std::size_t _index = 0;
    bool _inPlace = false;
    Slots _all = {};
    unsigned _taken = 0; ///< fields of the current ticker seen so far
    unsigned _moved = 0; ///< fields of the current ticker whose text is still to be made
    std::string_view _bytes[kFields];
    std::optional<QString>* _slots[kFields] = {};
    std::pair<QArrayData*, int> _owed[kFields]; ///< references taken but not yet added, by buffer
    int _owedCount = 0;
};

// The flat scan's field, by the rules of ticker() above: false declines the frame.
bool flatField(SpotTicker24h& t, std::string_view key, const FlatValue& v, Texts& texts)
{
    std::optional<QString>* slot = nullptr;
    int field = 0;
    if (key.size() == 1) {
        switch (key[0]) {
        case 's': slot = &t.s; field = 0; break;
        case 'o': slot = &t.o; field = 1; break;
        case 'h': slot = &t.h; field = 2; break;
        case 'l': slot = &t.l; field = 3; break;
        case 'c': slot = &t.c; field = 4; break;
        case 'q': slot = &t.q; field = 5; break;
        case 'v': slot = &t.v; field = 6; break;
        default: return true;
        }
    } else if (key == "cr") {
        slot = &t.cr;
        field = 7;
    } else {
        return key != "cv" || v.isText;
    }
    if (!v.isText)
        return false;
    texts.take(field, v.text, *slot);
    return true;
}

bool flatField(FuturesTicker& t, std::string_view key, const FlatValue& v, Texts& texts)
{
    if (key.size() != 1)
        return true;
    std::optional<QString>* slot = nullptr;
    int field = 0;
    switch (key[0]) {
    case 's': slot = &t.s; field = 0; break;
    case 'r': slot = &t.r; field = 1; break;
    case 'o': slot = &t.o; field = 2; break;
    case 'l': slot = &t.l; field = 3; break;
    case 'h': slot = &t.h; field = 4; break;
    case 'c': slot = &t.c; field = 5; break;
    case 'a': slot = &t.a; field = 6; break;
    case 'v': slot = &t.v; field = 7; break;
    case 't':
        if (v.isText)
            return false;
        t.t = v.integer;
        return true;
    default: return true;
    }
    if (!v.isText)
        return false;
    texts.take(field, v.text, *slot);
    return true;
}

// The thread's texts and last list of each kind. Out of line: inlined, the compiler looks the
// thread's copy up again at nearly every use in the scan's loop.
template<class Ticker>
[[gnu::noinline]] Texts& threadTexts()
{
    thread_local Texts texts;
    return texts;
}

template<class Ticker>
[[gnu::noinline]] QList<Ticker>& lastList()
{
    thread_local QList<Ticker> last;
    return last;
}

// A ticker's text fields by the numbers flatField() gives them.
std::array<std::optional<QString>*, Texts::kFields> textSlots(SpotTicker24h& t)
{
    return {&t.s, &t.o, &t.h, &t.l, &t.c, &t.q, &t.v, &t.cr};
}

std::array<std::optional<QString>*, Texts::kFields> textSlots(FuturesTicker& t)
{
    return {&t.s, &t.r, &t.o, &t.l, &t.h, &t.c, &t.a, &t.v};
}

void clearOtherFields(SpotTicker24h&) {}
void clearOtherFields(FuturesTicker& t) { t.t.reset(); }

// The everyday frame in one pass of its bytes; false (out then to be dropped) when it holds
// anything the flat scan leaves to the parser below.
// out may hold the last frame's list, which nobody else holds: its records are then written over
// in place, and a text that stayed is left as it is.
template<class Ticker>
bool scanFlat(const QByteArray& bytes, std::size_t prefix, QList<Ticker>& out)
{
    using namespace flat_scan;
    Texts& texts = threadTexts<Ticker>();
    const char* end = bytes.constData() + bytes.size();
    const char* p = skipSpace(bytes.constData() + prefix, end);
    if (p == end || *p != ',')
        return false;
    p = skipSpace(p + 1, end);
    if (std::string_view(p, std::size_t(end - p)).substr(0, 6) != "\"data\"")
        return false;
    p = skipSpace(p + 6, end);
    if (p == end || *p != ':')
        return false;
    const qsizetype kept = out.size();
    Ticker* const records = kept ? out.data() : nullptr; // detached already: no copy
    qsizetype count = 0;
    Ticker* current = nullptr;
    bool accepted = true;
    p = scanFlatList(
        p + 1, end,
        [&] {
            if (count < kept) {
                current = &records[count];
                clearOtherFields(*current);
                texts.begin(std::size_t(count), textSlots(*current));
            } else {
                texts.begin(std::size_t(count));
                current = &out.emplace_back();
            }
            ++count;
        },
        [&](std::string_view key, const FlatValue& v) { accepted = flatField(*current, key, v, texts) && accepted; });
    // The last ticker's texts, also when the frame is declined: the texts must not point into it.
    texts.finish();
    if (!p || !accepted)
        return false;
    if (count < out.size())
        out.resize(count);
    p = skipSpace(p, end);
    return p != end && *p == '}' && skipSpace(p + 1, end) == end;
}

template<class Ticker>
std::optional<QList<Ticker>> scanTickersFrame(const QByteArray& bytes)
{
    static constexpr std::string_view kPrefix = "{\"event\":\"tickers\"";
    if (!bytes.startsWith(QByteArrayView(kPrefix.data(), qsizetype(kPrefix.size()))))
        return std::nullopt;
    // Each kind of frame gets about as many tickers as the last one did.
    thread_local qsizetype expected = 0;
    {
        // The last list is written over when its listeners have all let it go.
        QList<Ticker>& last = lastList<Ticker>();
        QList<Ticker> flat;
        if (last.isDetached())
            flat.swap(last);
        else
            flat.reserve(expected);
        if (scanFlat(bytes, kPrefix.size(), flat)) {
            expected = flat.size();
            last = flat;
            return flat;
        }
    }
    ObjectFrame frame(bytes);
    if (!frame.isObject())
        return std::nullopt;
    // Exactly {"event": "tickers", "data": [...]}, in that order; anything else goes the general way.
    int index = 0;
    QList<Ticker> out;
    out.reserve(expected);
    for (auto member : frame.object()) {
        od::field field;
        std::string_view key;
        if (std::move(member).get(field) || keyOf(field, key))
            return std::nullopt;
        if (index == 0) {
            std::string_view event;
            if (key != "event" || field.value().get_string().get(event) || event != "tickers")
                return std::nullopt;
        } else if (index == 1) {
            od::array list;
            if (key != "data" || field.value().get_array().get(list))
                return std::nullopt;
            for (auto element : list) {
                od::object object;
                if (element.get_object().get(object))
                    return std::nullopt;
                if (!ticker(object, out.emplace_back()))
                    return std::nullopt;
            }
        } else {
            return std::nullopt;
        }
        ++index;
    }
    if (index != 2 || !atEnd(frame.doc()))
        return std::nullopt;
    expected = out.size();
    return out;
}

} // namespace

std::optional<QList<SpotTicker24h>> scanSpotTickersFrame(const QByteArray& bytes)
{
    return scanTickersFrame<SpotTicker24h>(bytes);
}

std::optional<QList<FuturesTicker>> scanFuturesTickersFrame(const QByteArray& bytes)
{
    return scanTickersFrame<FuturesTicker>(bytes);
}

} // namespace web_socket
