#pragma once
// One frame read as a JSON object. The bytes and the parser stay alive with it, since the on-demand
// fields read from the object point into both. Like json_frame_simd.h, for .cpp files only.
#include "common/network/websocket/json_frame_simd.h"

namespace json_frame {

class ObjectFrame
{
public:
    explicit ObjectFrame(const QByteArray& bytes) : _padded(bytes)
    {
        _isObject = !_parser->iterate(_padded.view()).get(_doc) && !_doc.get_object().get(_object);
    }
    ObjectFrame(const ObjectFrame&) = delete;
    ObjectFrame& operator=(const ObjectFrame&) = delete;

    /// False when the bytes are no JSON or their top level is no object.
    bool isObject() const { return _isObject; }
    od::object& object() { return _object; }
    od::document& doc() { return _doc; }
    od::parser& parser() { return *_parser; }
    const Padded& padded() const { return _padded; }

private:
    Padded _padded;
    ParserLease _parser;
    od::document _doc;
    od::object _object;
    bool _isObject = false;
};

} // namespace json_frame
