#include "OpenNotices_win.h"

#include "MessageBox_win.h"

using namespace stumpline;

// A notice may name the sides, in the model's UTF-8, which the message box shows whole.
std::string ShowOpenNotices(const std::vector<Notice>& notices)
{
    std::string note;
    for (const Notice& notice : notices) {
        if (notice.Kind == NoticeKind::SuperOversLeftOut)
            note = notice.Text;
        else
            ShowMessage(nullptr, notice.Text, notice.Caption, MB_OK);
    }
    return note;
}
