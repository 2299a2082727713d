#pragma once
#include <string>
#include <vector>

namespace stumpline {

// What an open tells of, for a program to choose how it says it (the Windows program says super
// overs left out in its status bar rather than in a box).
enum class NoticeKind {
    LengthUncertain,    // the handheld file's length is not what it says
    SuperOversLeftOut,  // a super over had no room on the sheet
    NamesCut,           // a name is longer than a workbook's cell holds
    NothingToShow,      // no ball was bowled
};

// Something an open tells the user: the Windows program shows a message box, the command-line
// tool writes to stderr, the web page shows a message.
struct Notice {
    std::string Text;
    std::string Caption;
    NoticeKind Kind = NoticeKind::LengthUncertain;
};

}  // namespace stumpline
