#include "JsonNode.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace stumpline {

namespace {

// The least key the object gives twice, or none.
bool LeastKeyGivenTwice(simdjson::dom::object object, std::string_view& key)
{
    std::vector<std::string_view> keys;
    keys.reserve(object.size());
    for (simdjson::dom::key_value_pair member : object) keys.push_back(member.key);
    std::sort(keys.begin(), keys.end());
    const auto twice = std::adjacent_find(keys.begin(), keys.end());
    if (twice == keys.end()) return false;
    key = *twice;
    return true;
}

// Nearly every object of a match holds a handful of keys: those are compared each with the
// others, and only a larger object, or one that does give a key twice, is sorted.
constexpr std::size_t FewKeys = 16;

bool AnyGivenTwice(const std::string_view* keys, std::size_t count)
{
    for (std::size_t a = 0; a < count; ++a)
        for (std::size_t b = a + 1; b < count; ++b)
            if (keys[a] == keys[b]) return true;
    return false;
}

// Most values of a match are texts and numbers, which hold no keys: only lists and objects are
// looked into.
bool HoldsKeys(simdjson::dom::element element)
{
    const simdjson::dom::element_type type = element.type();
    return type == simdjson::dom::element_type::ARRAY || type == simdjson::dom::element_type::OBJECT;
}

// A key given twice in one object of the element or of those within it, or none. The parser
// keeps both members and a lookup finds the first, while other readers of JSON take the last:
// the file says two things at once. The depth is the parser's own bound.
bool KeyGivenTwice(simdjson::dom::element element, std::string_view& key)
{
    simdjson::dom::array array;
    if (element.get_array().get(array) == simdjson::SUCCESS) {
        for (simdjson::dom::element item : array)
            if (HoldsKeys(item) && KeyGivenTwice(item, key)) return true;
        return false;
    }
    simdjson::dom::object object;
    if (element.get_object().get(object) != simdjson::SUCCESS) return false;
    std::array<std::string_view, FewKeys> few;
    std::size_t count = 0;
    for (simdjson::dom::key_value_pair member : object) {
        if (HoldsKeys(member.value) && KeyGivenTwice(member.value, key)) return true;
        if (count < FewKeys) few[count] = member.key;
        ++count;
    }
    if (count <= FewKeys && !AnyGivenTwice(few.data(), count)) return false;
    return LeastKeyGivenTwice(object, key);
}

// Most keys looked for differ from a member's in length or first letter: those are told apart
// without a call to compare them.
bool SameKey(std::string_view given, std::string_view wanted)
{
    return given.size() == wanted.size() && (given.empty() || given[0] == wanted[0]) && given == wanted;
}

}  // namespace

bool JsonNode::IsObject() const
{
    return present_ && element_.is_object();
}

bool JsonNode::IsList() const
{
    return present_ && element_.is_array();
}

bool JsonNode::IsText() const
{
    return present_ && element_.is_string();
}

bool JsonNode::IsFlag() const
{
    return present_ && element_.is_bool();
}

bool JsonNode::IsInteger() const
{
    return present_ && element_.is_int64();
}

bool JsonNode::IsNumber() const
{
    return present_ && element_.is_number();
}

void JsonNode::Find(std::initializer_list<JsonMember*> members) const
{
    simdjson::dom::object object;
    if (!present_ || element_.get_object().get(object) != simdjson::SUCCESS) return;
    // The parse has refused any object that gives a key twice, so each key matches once at most.
    for (simdjson::dom::key_value_pair member : object)
        for (JsonMember* wanted : members)
            if (SameKey(member.key, wanted->Key)) {
                wanted->Value = JsonNode(member.value);
                break;
            }
}

std::string_view JsonNode::Text() const
{
    std::string_view text;
    if (!present_ || element_.get_string().get(text) != simdjson::SUCCESS) return {};
    return text;
}

int64_t JsonNode::Integer() const
{
    int64_t value = 0;
    if (!present_ || element_.get_int64().get(value) != simdjson::SUCCESS) return 0;
    return value;
}

double JsonNode::Number() const
{
    // A whole number too large for a double's exact range is still a number of its size.
    if (IsInteger()) return static_cast<double>(Integer());
    double value = 0;
    if (!present_ || element_.get_double().get(value) != simdjson::SUCCESS) return 0;
    return value;
}

bool JsonNode::Flag() const
{
    bool value = false;
    if (!present_ || element_.get_bool().get(value) != simdjson::SUCCESS) return false;
    return value;
}

std::vector<JsonNode> JsonNode::Elements() const
{
    std::vector<JsonNode> elements;
    simdjson::dom::array array;
    if (!present_ || element_.get_array().get(array) != simdjson::SUCCESS) return elements;
    elements.reserve(array.size());
    for (simdjson::dom::element element : array) elements.emplace_back(element);
    return elements;
}

std::vector<std::pair<std::string_view, JsonNode>> JsonNode::Members() const
{
    std::vector<std::pair<std::string_view, JsonNode>> members;
    simdjson::dom::object object;
    if (!present_ || element_.get_object().get(object) != simdjson::SUCCESS) return members;
    members.reserve(object.size());
    for (simdjson::dom::key_value_pair member : object) members.emplace_back(member.key, JsonNode(member.value));
    return members;
}

bool JsonDocument::Parse(const char* bytes, std::size_t size, std::string& problem)
{
    // Some editors start UTF-8 text with a byte-order mark; it is no part of the document, and
    // lines and columns count from after it, as an editor shows them.
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    if (std::string_view(bytes, size).starts_with(byteOrderMark)) {
        bytes += byteOrderMark.size();
        size -= byteOrderMark.size();
    }
    // An empty file is no document; simdjson would copy from the null pointer of no bytes.
    if (size == 0) {
        problem = DescribeJsonFault(bytes, size);
        return false;
    }
    simdjson::error_code error = parser_.allocate(size, MaxJsonDepth);
    if (error == simdjson::SUCCESS) error = parser_.parse(bytes, size).get(root_);
    if (error == simdjson::SUCCESS) {
        std::string_view key;
        if (!KeyGivenTwice(root_, key)) return true;
        problem = "the key \"" + std::string(key) + "\" is given twice in one object";
        return false;
    }
    if (error == simdjson::MEMALLOC)
        problem = "not enough memory to read it";
    else if (error == simdjson::DEPTH_ERROR)
        problem = TooDeepProblem();
    else
        problem = DescribeJsonFault(bytes, size);
    return false;
}

}  // namespace stumpline
