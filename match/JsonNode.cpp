#include "JsonNode.h"

namespace stumpline {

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

bool JsonNode::Has(const char* key) const
{
    return IsObject() && element_.at_key(key).error() == simdjson::SUCCESS;
}

JsonNode JsonNode::At(const char* key) const
{
    simdjson::dom::element member;
    if (!IsObject() || element_.at_key(key).get(member) != simdjson::SUCCESS) return JsonNode();
    return JsonNode(member);
}

std::string JsonNode::Text() const
{
    std::string_view text;
    if (!present_ || element_.get_string().get(text) != simdjson::SUCCESS) return std::string();
    return std::string(text);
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

std::vector<std::pair<std::string, JsonNode>> JsonNode::Members() const
{
    std::vector<std::pair<std::string, JsonNode>> members;
    simdjson::dom::object object;
    if (!present_ || element_.get_object().get(object) != simdjson::SUCCESS) return members;
    for (simdjson::dom::key_value_pair member : object)
        members.emplace_back(std::string(member.key), JsonNode(member.value));
    return members;
}

bool JsonDocument::Parse(const char* bytes, std::size_t size, std::string& problem)
{
    // An empty file is no document; simdjson would copy from the null pointer of no bytes.
    if (size == 0) {
        problem = DescribeJsonFault(bytes, size);
        return false;
    }
    simdjson::error_code error = parser_.allocate(size, MaxJsonDepth);
    if (error == simdjson::SUCCESS) error = parser_.parse(bytes, size).get(root_);
    if (error == simdjson::SUCCESS) return true;
    if (error == simdjson::MEMALLOC)
        problem = "not enough memory to read it";
    else if (error == simdjson::DEPTH_ERROR)
        problem = TooDeepProblem();
    else
        problem = DescribeJsonFault(bytes, size);
    return false;
}

}  // namespace stumpline
