// Two real matches, each opened to a value of its own, have every page of every view composed on
// two threads at once, page by page in turn: each match's pages are call for call those it gives
// composed alone. Nothing one page leaves behind reaches a page of the other match.
#include <gtest/gtest.h>

#include <condition_variable>
#include <cstdint>
#include <fstream>
#include <functional>
#include <iterator>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <stumpline/ComposePage.h>
#include <stumpline/OpenMatchBytes.h>
#include <stumpline/PagePlan.h>
#include "RecordingDevice.h"

using namespace stumpline;

namespace {

constexpr int32_t Dpi = 300;
const ViewKind Views[] = {ViewKind::Detail, ViewKind::Summary, ViewKind::Charts};

OpenedMatch OpenSample(const std::string& name)
{
    const std::string path = std::string(STUMPLINE_SAMPLES) + "/matches/" + name;
    std::ifstream in(path, std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return OpenMatchBytes(path, bytes);
}

// Every page of every view of the match, one after another, as the device saw them.
using Pages = std::vector<std::vector<std::string>>;

// Composes the pages in order; `beforePage` is called before each one.
Pages ComposeEveryPage(const MatchData& match, const std::function<void()>& beforePage)
{
    Pages pages;
    for (ViewKind view : Views) {
        const ViewPlan plan = BuildPagePlan(match, view);
        for (int32_t page = 1; page <= plan.PageCount; ++page) {
            beforePage();
            RecordingDevice device(Dpi, Dpi);
            ComposePaperPage(match, plan, page, device);
            std::vector<std::string> calls;
            for (const DeviceCall& call : device.Calls()) calls.push_back(Describe(call));
            pages.push_back(std::move(calls));
        }
    }
    return pages;
}

// Hands the turn from one thread to the other after every page; a thread with no pages left
// passes its turns on.
class Turns {
public:
    void WaitFor(int side)
    {
        std::unique_lock<std::mutex> lock(mutex_);
        changed_.wait(lock, [&] { return turn_ % 2 == side || finished_[1 - side]; });
        ++turn_;
        changed_.notify_all();
    }
    void Finished(int side)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        finished_[side] = true;
        changed_.notify_all();
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    int turn_ = 0;
    bool finished_[2] = {false, false};
};

TEST(ComposeOnThreads, TwoMatchesInTurnAreEachAsAlone)
{
    const OpenedMatch test = OpenSample("test-1249875.json");
    const OpenedMatch superOver = OpenSample("superover-1144530.json");
    ASSERT_TRUE(test.Opened());
    ASSERT_TRUE(superOver.Opened());
    const Pages testAlone = ComposeEveryPage(*test.Match, [] {});
    const Pages superOverAlone = ComposeEveryPage(*superOver.Match, [] {});
    ASSERT_GT(testAlone.size(), 4u);
    ASSERT_GT(superOverAlone.size(), 2u);
    ASSERT_NE(testAlone, superOverAlone);

    for (bool inTurn : {true, false}) {
        Turns turns;
        Pages testOnThread, superOverOnThread;
        const auto side = [&](int which, const MatchData& match, Pages& pages) {
            pages = ComposeEveryPage(match, [&] {
                if (inTurn) turns.WaitFor(which);
            });
            turns.Finished(which);
        };
        std::thread first(side, 0, std::cref(*test.Match), std::ref(testOnThread));
        std::thread second(side, 1, std::cref(*superOver.Match), std::ref(superOverOnThread));
        first.join();
        second.join();
        EXPECT_TRUE(testOnThread == testAlone) << (inTurn ? "in turn" : "at once");
        EXPECT_TRUE(superOverOnThread == superOverAlone) << (inTurn ? "in turn" : "at once");
    }
}

}  // namespace
