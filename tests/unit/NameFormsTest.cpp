#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "NameForms.h"

using namespace stumpline;

namespace {

using Forms = std::vector<std::string>;

// Whole, initials and surname, surname: the particles kept, first names made initials.
TEST(NameForms, ShortenAsAScorerDoes)
{
    struct Case {
        const char* name;
        Forms forms;
    } cases[] = {
        {"RE van der Merwe", {"RE van der Merwe", "van der Merwe"}},
        {"Q de Kock", {"Q de Kock", "de Kock"}},
        {"AB de Villiers", {"AB de Villiers", "de Villiers"}},
        {"Vikramjit Singh", {"Vikramjit Singh", "V Singh", "Singh"}},
        {"Mehedi Hasan Miraz", {"Mehedi Hasan Miraz", "MH Miraz", "Miraz"}},
        {"Ömer Özdemir", {"Ömer Özdemir", "Ö Özdemir", "Özdemir"}},
        {"Mahmudullah", {"Mahmudullah"}},
    };
    for (const Case& c : cases) EXPECT_EQ(SideNames({c.name}).NameForms(c.name), c.forms) << c.name;
}

// "de" starts no surname when it is the first word.
TEST(NameForms, KeepAFirstWordOutOfTheSurname)
{
    EXPECT_EQ(Surname("de Grandhomme"), "Grandhomme");
    EXPECT_EQ(InitialsAndSurname("RE van der Merwe"), "RE van der Merwe");
}

// Two of one surname keep their initials; two of one initials and surname keep their whole names.
TEST(NameForms, TellTwoOfOneSurnameApart)
{
    const std::vector<std::string> side = {"Vikramjit Singh", "Arshdeep Singh", "Anmol Singh", "MP O'Dowd"};
    const SideNames names(side);
    EXPECT_EQ(names.NameForms("Vikramjit Singh"), (Forms{"Vikramjit Singh", "V Singh"}));
    EXPECT_EQ(names.NameForms("Arshdeep Singh"), (Forms{"Arshdeep Singh"}));
    EXPECT_EQ(names.NameForms("MP O'Dowd"), (Forms{"MP O'Dowd", "O'Dowd"}));
}

}  // namespace
