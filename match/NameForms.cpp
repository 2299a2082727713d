#include "NameForms.h"

#include <algorithm>

#include <stumpline/CodePage.h>

namespace stumpline {

namespace {

std::vector<std::string_view> Words(std::string_view name)
{
    std::vector<std::string_view> words;
    for (std::size_t start = 0; start < name.size();) {
        std::size_t end = name.find(' ', start);
        if (end == std::string_view::npos) end = name.size();
        if (end > start) words.push_back(name.substr(start, end - start));
        start = end + 1;
    }
    return words;
}

bool IsParticle(std::string_view word)
{
    return !word.empty() && word.front() >= 'a' && word.front() <= 'z';
}

bool IsInitials(std::string_view word)
{
    return !word.empty() && std::all_of(word.begin(), word.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

// Where the surname starts: at the last word, or at the particles before it; never at the first word.
std::size_t SurnameStart(const std::vector<std::string_view>& words)
{
    std::size_t start = words.empty() ? 0 : words.size() - 1;
    while (start > 1 && IsParticle(words[start - 1])) --start;
    return start;
}

std::string Joined(const std::vector<std::string_view>& words, std::size_t from)
{
    std::string text;
    for (std::size_t k = from; k < words.size(); ++k) text += (text.empty() ? "" : " ") + std::string(words[k]);
    return text;
}

// The whole name, then the shortened forms.
std::vector<std::string> AllForms(std::string_view name)
{
    return {std::string(name), InitialsAndSurname(name), Surname(name)};
}

}  // namespace

std::string Surname(std::string_view name)
{
    const std::vector<std::string_view> words = Words(name);
    return Joined(words, SurnameStart(words));
}

std::string InitialsAndSurname(std::string_view name)
{
    const std::vector<std::string_view> words = Words(name);
    const std::size_t start = SurnameStart(words);
    std::string initials;
    for (std::size_t k = 0; k < start; ++k)
        initials += IsInitials(words[k]) ? std::string(words[k]) : std::string(words[k].substr(0, BytesOfCharacters(words[k], 1)));
    const std::string surname = Joined(words, start);
    return initials.empty() ? surname : initials + " " + surname;
}

SideNames::SideNames(const std::vector<std::string>& side)
{
    for (const std::string& name : side)
        if (!name.empty()) named_.push_back({name, AllForms(name)});
}

std::vector<std::string> SideNames::NameForms(std::string_view name) const
{
    const std::vector<std::string> forms = AllForms(name);
    std::vector<std::string> kept = {forms[0]};
    for (std::size_t level = 1; level < forms.size(); ++level) {
        bool shared = false;
        for (const Named& other : named_) shared = shared || (other.name != name && other.forms[level] == forms[level]);
        if (!shared && std::find(kept.begin(), kept.end(), forms[level]) == kept.end()) kept.push_back(forms[level]);
    }
    return kept;
}

}  // namespace stumpline
