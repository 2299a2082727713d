#include "OpenNotices_win.h"

#include <windows.h>

#include <stumpline/CodePage.h>

using namespace stumpline;

// A notice may name the sides, in the model's UTF-8; the status bar and the message box take the
// program's code page.
std::string ShowOpenNotices(const std::vector<Notice>& notices)
{
    std::string note;
    for (const Notice& notice : notices) {
        const std::string shown = Utf8ToCp1252(notice.Text);
        if (notice.Kind == NoticeKind::SuperOversLeftOut)
            note = shown;
        else
            MessageBoxA(nullptr, shown.c_str(), notice.Caption.c_str(), MB_OK);
    }
    return note;
}
