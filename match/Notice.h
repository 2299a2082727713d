#pragma once
#include <functional>
#include <string>

// The core's one way to tell the user something (the reader's length warning): the Windows
// program shows a message box, the command-line tool writes to stderr.
using NoticeHandler = std::function<void(const std::string& text, const std::string& caption)>;

void SetNoticeHandler(NoticeHandler handler);

// The caption of the reader's notice that a super over had no room on the sheet: the Windows
// program says it in its status bar rather than in a box.
constexpr const char* SuperOversLeftOutCaption = "Super overs left out";
void ShowNotice(const std::string& text, const std::string& caption);
