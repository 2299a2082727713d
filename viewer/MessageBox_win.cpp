/*
 * Widens text and caption into temporaries that last until the box closes.
 */
#include "MessageBox_win.h"

#include "WideText_win.h"

using namespace stumpline;

int ShowMessage(HWND owner, const std::string& text, const std::string& caption, UINT type)
{
    return MessageBoxW(owner, Widened(text).c_str(), Widened(caption).c_str(), type);
}
