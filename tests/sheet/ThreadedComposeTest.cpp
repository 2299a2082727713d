// Two matches, each opened as a value of its own, compose page after page in turn on two threads,
// and every page comes out as it does when its match is composed alone: nothing of one match
// stays behind in the core while the other is drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "ComposePage.h"
#include "OpenMatchFile.h"
#include "PagePlan.h"
#include "RecordingDevice.h"

namespace {

// Every call a page of the plan makes on the device, one line each.
std::string PageCalls(const MatchData& m, const ViewPlan& plan, int page)
{
    RecordingDevice device(600, 600);
    ComposePaperPage(m, plan, device, page);
    std::string lines;
    for (const DeviceCall& call : device.Calls()) lines += Describe(call) + "\n";
    return lines;
}

std::vector<std::string> AllPages(const MatchData& m, const ViewPlan& plan)
{
    std::vector<std::string> pages;
    for (int page = 1; page <= plan.PageCount; ++page) pages.push_back(PageCalls(m, plan, page));
    return pages;
}

// Whose turn it is: a thread waits for its own, composes one page and hands the turn on.
class Turns {
public:
    void WaitFor(int who)
    {
        std::unique_lock<std::mutex> lock(mutex_);
        changed_.wait(lock, [&] { return turn_ == who; });
    }
    void HandTo(int who)
    {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            turn_ = who;
        }
        changed_.notify_all();
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    int turn_ = 0;
};

TEST(ThreadedCompose, TwoMatchesDrawnInTurnOnTwoThreadsComposeAsEachAlone)
{
    const OpenedMatch handheld = OpenMatchFile(STUMPLINE_SAMPLES "/test-1249875.pdb");
    const OpenedMatch ballByBall = OpenMatchFile(STUMPLINE_SAMPLES "/matches/superover-1144530.json");
    ASSERT_TRUE(handheld.Opened());
    ASSERT_TRUE(ballByBall.Opened());
    const MatchData* matches[2] = {handheld.Match.get(), ballByBall.Match.get()};
    for (ViewKind view : {ViewKind::Detail, ViewKind::Summary, ViewKind::Charts}) {
        const ViewPlan plans[2] = {BuildPagePlan(*matches[0], view), BuildPagePlan(*matches[1], view)};
        const std::vector<std::string> alone[2] = {AllPages(*matches[0], plans[0]), AllPages(*matches[1], plans[1])};
        ASSERT_GE(plans[0].PageCount, 1);
        ASSERT_GE(plans[1].PageCount, 1);
        ASSERT_NE(alone[0][0], alone[1][0]);

        const int turnsEach = std::max(plans[0].PageCount, plans[1].PageCount);
        std::vector<std::string> inTurn[2];
        Turns turns;
        auto compose = [&](int who) {
            for (int page = 1; page <= turnsEach; ++page) {
                turns.WaitFor(who);
                if (page <= plans[who].PageCount) inTurn[who].push_back(PageCalls(*matches[who], plans[who], page));
                turns.HandTo(1 - who);
            }
        };
        std::thread first(compose, 0);
        std::thread second(compose, 1);
        first.join();
        second.join();
        EXPECT_EQ(inTurn[0], alone[0]);
        EXPECT_EQ(inTurn[1], alone[1]);
    }
}

}  // namespace
