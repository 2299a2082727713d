#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <simdjson.h>

#include "JsonFault.h"

namespace stumpline {

// One value of a parsed JSON document, read by the ball-by-ball reader. A missing member reads as
// a null value, so a caller checks the kind it needs and nothing else.
class JsonNode {
public:
    JsonNode() = default;
    explicit JsonNode(simdjson::dom::element element) : element_(element), present_(true) {}

    bool IsObject() const;
    bool IsList() const;
    bool IsText() const;
    bool IsFlag() const;
    // A whole number that fits in 64 bits with its sign.
    bool IsInteger() const;
    // Any number: a whole one or one with a fraction.
    bool IsNumber() const;

    bool Has(const char* key) const;
    JsonNode At(const char* key) const;

    std::string Text() const;
    int64_t Integer() const;
    double Number() const;
    bool Flag() const;
    std::vector<JsonNode> Elements() const;
    std::vector<std::pair<std::string, JsonNode>> Members() const;

private:
    simdjson::dom::element element_;
    bool present_ = false;
};

// A whole JSON document, parsed at once within a fixed depth. Memory is a small multiple of the
// file's size, whatever the file holds.
class JsonDocument {
public:
    // False, with the reason and where for malformed JSON, when the bytes are no JSON document,
    // or when an object in it gives a key twice. A UTF-8 byte-order mark at the start is passed over.
    bool Parse(const char* bytes, std::size_t size, std::string& problem);
    JsonNode Root() const { return JsonNode(root_); }

private:
    simdjson::dom::parser parser_;
    simdjson::dom::element root_;
};

}  // namespace stumpline
