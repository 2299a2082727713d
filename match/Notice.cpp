#include "Notice.h"

namespace {
NoticeHandler Handler;
}

void SetNoticeHandler(NoticeHandler handler)
{
    Handler = std::move(handler);
}

void ShowNotice(const std::string& text, const std::string& caption)
{
    if (Handler) Handler(text, caption);
}
