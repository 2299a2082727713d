#include "JsonText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <nlohmann/json.hpp>

namespace stumpline {

void JsonText::BeforeValue()
{
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (first_.empty()) return;
    if (!first_.back()) text_ += ',';
    first_.back() = 0;
}

void JsonText::BeginObject()
{
    BeforeValue();
    text_ += '{';
    first_.push_back(1);
}

void JsonText::EndObject()
{
    text_ += '}';
    first_.pop_back();
}

void JsonText::BeginList()
{
    BeforeValue();
    text_ += '[';
    first_.push_back(1);
}

void JsonText::EndList()
{
    text_ += ']';
    first_.pop_back();
}

void JsonText::Key(std::string_view key)
{
    Text(key);
    text_ += ':';
    afterKey_ = true;
}

namespace {

// The bytes a JSON text cannot hold as they are: quotes, backslashes and control characters.
constexpr std::array<bool, 256> MustEscape = [] {
    std::array<bool, 256> escape{};
    for (int byte = 0; byte < 0x20; ++byte) escape[byte] = true;
    escape['"'] = escape['\\'] = true;
    return escape;
}();

bool Plain(std::string_view text)
{
    return std::none_of(text.begin(), text.end(), [](char c) { return MustEscape[static_cast<unsigned char>(c)]; });
}

}  // namespace

// UTF-8 passes as it is, in runs; quotes, backslashes and control characters are escaped. Nearly
// every text (a key, a player's name) has none, and goes in at once.
void JsonText::Text(std::string_view text)
{
    BeforeValue();
    text_ += '"';
    if (Plain(text)) {
        text_ += text;
        text_ += '"';
        return;
    }
    std::size_t run = 0;
    for (std::size_t k = 0; k < text.size(); ++k) {
        const auto byte = static_cast<unsigned char>(text[k]);
        if (byte >= 0x20 && byte != '"' && byte != '\\') continue;
        text_.append(text, run, k - run);
        run = k + 1;
        char escaped[8];
        if (byte < 0x20)
            std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
        else
            std::snprintf(escaped, sizeof escaped, "\\%c", byte);
        text_ += escaped;
    }
    text_.append(text, run);
    text_ += '"';
}

void JsonText::Integer(long long value)
{
    BeforeValue();
    char digits[24];
    const auto written = std::to_chars(digits, digits + sizeof digits, value);
    text_.append(digits, written.ptr);
}

// nlohmann's shortest form, the same in every locale and on every compiler's library.
void JsonText::Number(double value)
{
    BeforeValue();
    text_ += nlohmann::json(value).dump();
}

void JsonText::Flag(bool value)
{
    BeforeValue();
    text_ += value ? "true" : "false";
}

void JsonText::TextMember(std::string_view key, std::string_view text)
{
    if (text.empty()) return;
    Key(key);
    Text(text);
}

void JsonText::CountMember(std::string_view key, int count)
{
    if (count == 0) return;
    Key(key);
    Integer(count);
}

void JsonText::TextsMember(std::string_view key, const std::vector<std::string>& texts)
{
    if (texts.empty()) return;
    Key(key);
    BeginList();
    for (const std::string& text : texts) Text(text);
    EndList();
}

void JsonText::TrueMember(std::string_view key, bool flag)
{
    if (!flag) return;
    Key(key);
    Flag(true);
}

}  // namespace stumpline
