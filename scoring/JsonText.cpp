#include "JsonText.h"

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

// UTF-8 passes as it is, in runs; quotes, backslashes and control characters are escaped.
void JsonText::Text(std::string_view text)
{
    BeforeValue();
    text_ += '"';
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
    text_ += std::to_string(value);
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
