#pragma once
#include <string>
#include <vector>

namespace stumpline {

// Something an open tells the user (the reader's length warning, super overs left out): the
// Windows program shows a message box, the command-line tool writes to stderr.
struct Notice {
    std::string Text;
    std::string Caption;
};

// The caption of the reader's notice that a super over had no room on the sheet: the Windows
// program says it in its status bar rather than in a box.
constexpr const char* SuperOversLeftOutCaption = "Super overs left out";

// The caption of the notice that a name is longer than a workbook's cell holds.
constexpr const char* NamesCutCaption = "Name cut in the workbooks";

}  // namespace stumpline
