#pragma once
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <simdjson.h>

#include "JsonFault.h"

namespace stumpline {

struct JsonMember;

// One value of a parsed JSON document, read by the ball-by-ball reader. A missing member reads as
// a null value, so a caller checks the kind it needs and nothing else. Texts and keys are views
// into the document and live as long as it does.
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

    // False for the null value of a missing member.
    bool Exists() const { return present_; }

    // Each of `members`, found in one walk over this object's members; those it lacks, and all
    // of them when this is no object, keep the null value.
    void Find(std::initializer_list<JsonMember*> members) const;

    std::string_view Text() const;
    int64_t Integer() const;
    double Number() const;
    bool Flag() const;
    std::vector<JsonNode> Elements() const;
    std::vector<std::pair<std::string_view, JsonNode>> Members() const;

private:
    simdjson::dom::element element_;
    bool present_ = false;
};

// A member an object is looked for by: its key, and its value once found.
struct JsonMember {
    explicit JsonMember(std::string_view key) : Key(key) {}

    std::string_view Key;
    JsonNode Value;  // the null value until found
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
