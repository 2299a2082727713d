#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace stumpline {

// "de Kock", "van der Merwe": the last word of a name with the particles before it (the words
// that start with a small letter), as a scorer writes a surname.
std::string Surname(std::string_view name);

// "RE van der Merwe" as it is, "Vikramjit Singh" as "V Singh": the initials before the surname.
std::string InitialsAndSurname(std::string_view name);

// The names of a batting side with their forms, worked out once for all the side's wickets.
class SideNames {
public:
    explicit SideNames(const std::vector<std::string>& side);

    // A name from the whole down to the surname (whole, initials and surname, surname), each form
    // once; a shortened form that another name of the side shares is left out, so that two
    // batters of one surname are told apart.
    std::vector<std::string> NameForms(std::string_view name) const;

private:
    struct Named {
        std::string name;
        std::vector<std::string> forms;  // whole, initials and surname, surname
    };
    std::vector<Named> named_;
};

}  // namespace stumpline
