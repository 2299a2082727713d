#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace stumpline {

// JSON written straight into text as it goes, the commas put in by the writer: a replay writes
// every ball of a Test after each ball, and a document tree of it would cost many times the text.
class JsonText {
public:
    void BeginObject();
    void EndObject();
    void BeginList();
    void EndList();
    // The key of the next value in an object.
    void Key(std::string_view key);
    void Text(std::string_view text);
    void Integer(long long value);
    void Number(double value);  // the shortest text that reads back to the same value
    void Flag(bool value);

    // Members written only when they say something.
    void TextMember(std::string_view key, std::string_view text);
    void CountMember(std::string_view key, int count);
    void TextsMember(std::string_view key, const std::vector<std::string>& texts);
    void TrueMember(std::string_view key, bool flag);

    void Reserve(std::size_t bytes) { text_.reserve(bytes); }
    // The text written, handed over whole: a Test's is some 400 KB, too much to copy after each ball.
    std::string Written() && { return std::move(text_); }

private:
    void BeforeValue();

    std::string text_;
    std::vector<char> first_;  // for each open object or list: nothing in it yet
    bool afterKey_ = false;
};

}  // namespace stumpline
