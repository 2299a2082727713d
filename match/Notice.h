#pragma once
#include <functional>
#include <string>

// The core's one way to tell the user something (the reader's length warning): the Windows
// program shows a message box, the command-line tool writes to stderr.
using NoticeHandler = std::function<void(const std::string& text, const std::string& caption)>;

void SetNoticeHandler(NoticeHandler handler);
void ShowNotice(const std::string& text, const std::string& caption);
