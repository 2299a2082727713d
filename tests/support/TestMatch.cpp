#include "TestMatch.h"

#include <memory>
#include <utility>

#include "OpenMatchFile.h"

using namespace stumpline;

namespace {

// One model for the whole run, replaced in place, so that a fixture's reference to it stays good.
MatchData& Held()
{
    static const std::unique_ptr<MatchData> match = NewMatch();
    return *match;
}

OpenResult Keep(OpenedMatch opened)
{
    for (Notice& notice : opened.Notices) TestNotices().push_back(std::move(notice));
    if (opened.Opened()) Held() = std::move(*opened.Match);
    return opened.Result;
}

}  // namespace

MatchData& TestMatch()
{
    return Held();
}

std::vector<Notice>& TestNotices()
{
    static std::vector<Notice> notices;
    return notices;
}

void FreshTestMatch()
{
    Held() = std::move(*NewMatch());
    TestNotices().clear();
}

OpenResult OpenTestMatch(const std::string& path)
{
    return Keep(OpenMatchFile(path));
}

OpenResult OpenTestMatchBytes(const std::string& path, const std::vector<uint8_t>& bytes)
{
    return Keep(OpenMatchBytes(path, bytes));
}
