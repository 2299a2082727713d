// The events' file form and the undo and replace of any earlier event, on real matches.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include <stumpline/Scoring.h>

using namespace stumpline;

namespace {

// Reads the match in binary mode, so the parser gets the file's bytes unchanged. A file that
// cannot be opened gives empty text here, with no error of its own. The check is an EXPECT because
// a fatal ASSERT may only stand in a function returning void; after a failure the test goes on
// with whatever File holds.
ScoringFile Derived(const char* match)
{
    std::ifstream in(std::filesystem::path(STUMPLINE_MATCHES_DIR) / match, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    DerivedScoring derived = DeriveScoring(text.str());
    EXPECT_TRUE(derived.Derived) << derived.Problem;
    return derived.File;
}

// Replays only the first `first` events, the yardstick the edited lists are held against. `first`
// may be 0 but must not exceed the number of events, since span::first has no defined result
// beyond the end.
std::string Replayed(const ScoringFile& file, std::size_t first)
{
    return ReplayScoring(file.Setup, std::span(file.Events).first(first)).Json;
}

// `of` is a zero-based position in the whole event list, in which undo and replace events have
// positions of their own. That is what lets an undo name another undo.
ScoringEvent Undo(std::size_t of)
{
    ScoringEvent undo;
    undo.Kind = ScoringEventKind::Undo;
    undo.Of = static_cast<int>(of);
    return undo;
}

// With is a list, here holding exactly one event, the one to stand in place of event `of`.
ScoringEvent Replace(std::size_t of, const ScoringEvent& with)
{
    ScoringEvent replace;
    replace.Kind = ScoringEventKind::Replace;
    replace.Of = static_cast<int>(of);
    replace.With = {with};
    return replace;
}

}  // namespace

// Whole files are compared as bytes, and a difference named by where it was made rather than
// printed: a Test's JSON is a megabyte.
TEST(ScoringUndo, TheFirstEventsAndAnUndoAreTheFirstButOne)
{
    for (const char* match : {"superover-1144530.json", "test-1249875.json", "hundred-1252666.json"}) {
        SCOPED_TRACE(match);
        const ScoringFile file = Derived(match);
        // The fixed seed repeats the same cuts on every run with the same standard library, so a
        // reported "cut at" can be reproduced.
        std::mt19937 random(20221001);
        for (int cut = 0; cut < 12; ++cut) {
            // Both ends are inclusive. Starting at 1 leaves at least one event to undo and keeps k
            // - 1 from wrapping round. With k = 5, events 0 to 4 are kept, the undo at position 5
            // names event 4, and the result must equal the first 4 events; a second undo, at
            // position 6, names position 5, and all 5 count again.
            const std::size_t k = std::uniform_int_distribution<std::size_t>(1, file.Events.size())(random);
            ScoringFile undone = file;
            undone.Events.resize(k);
            undone.Events.push_back(Undo(k - 1));
            EXPECT_TRUE(ReplayScoring(undone.Setup, undone.Events).Json == Replayed(file, k - 1)) << "cut at " << k;
            // Taking the undo back puts the event back.
            undone.Events.push_back(Undo(k));
            EXPECT_TRUE(ReplayScoring(undone.Setup, undone.Events).Json == Replayed(file, k)) << "cut at " << k;
        }
    }
}

TEST(ScoringUndo, ABallReplacedAndPutBackIsTheOriginal)
{
    const ScoringFile file = Derived("odi-1239534.json");
    const std::string original = Replayed(file, file.Events.size());
    std::mt19937 random(7);
    for (int edit = 0; edit < 12; ++edit) {
        std::size_t i = 0;
        // Draws until it meets a ball without a wicket, so the edit changes runs alone. The loop
        // would not end on a match that has no such ball.
        do i = std::uniform_int_distribution<std::size_t>(0, file.Events.size() - 1)(random);
        while (file.Events[i].Kind != ScoringEventKind::Ball || !file.Events[i].Wickets.empty());
        // A boundary that was not hit: a six for any other ball, a four for a six.
        ScoringEvent other = file.Events[i];
        // The new runs differ from the old ones whatever the ball was: 6 becomes 4, and 0, 1 or 4
        // becomes 6.
        other.BatterRuns = other.BatterRuns == 6 ? 4 : 6;
        other.NonBoundary = false;
        ScoringFile edited = file;
        edited.Events.push_back(Replace(i, other));
        const std::string changed = ReplayScoring(edited.Setup, edited.Events).Json;
        // Without this check a replace that did nothing would pass the next comparison too.
        EXPECT_TRUE(changed != original) << "ball " << i;
        // The second replace names the ball's own position again, not that of the first replace;
        // the later of the two counts.
        edited.Events.push_back(Replace(i, file.Events[i]));
        EXPECT_TRUE(ReplayScoring(edited.Setup, edited.Events).Json == original) << "ball " << i;
        // Replacing the replace names the same ball.
        edited.Events.push_back(Replace(edited.Events.size() - 2, other));
        EXPECT_TRUE(ReplayScoring(edited.Setup, edited.Events).Json == changed) << "ball " << i;
    }
}

TEST(ScoringFileForm, AFileCutAnywhereIsTheScoringOfItsWholeLines)
{
    const ScoringFile file = Derived("t20-1239540.json");
    const std::string text = ScoringFileText(file);
    // The offset just past the set-up line. No cut falls before it, so the set-up is whole in
    // every head.
    const std::size_t firstLine = text.find('\n') + 1;
    std::mt19937 random(3);
    for (int cut = 0; cut < 20; ++cut) {
        const std::size_t at = std::uniform_int_distribution<std::size_t>(firstLine, text.size())(random);
        const std::string head = text.substr(0, at);
        const ScoringFileRead read = ReadScoringFile(head);
        ASSERT_TRUE(read.Read) << read.Problem;
        // Counts finished lines only. A head with 5 newlines and half a line after them holds the
        // set-up and 4 events; the half line is dropped without failing the read.
        const auto lines = static_cast<std::size_t>(std::count(head.begin(), head.end(), '\n'));
        ASSERT_EQ(read.File.Events.size(), lines - 1);
        EXPECT_TRUE(ReplayScoring(read.File.Setup, read.File.Events).Json == Replayed(file, lines - 1));
    }
}

TEST(ScoringFileForm, ALineThatIsNoEventIsNamed)
{
    const std::string setup = "{\"setup\":{\"teams\":[{\"name\":\"A\"},{\"name\":\"B\"}]}}\n";
    const struct {
        std::string Text, Problem;
    } cases[] = {
        {"", "line 1: the set-up is missing"},
        {"{\"event\":\"ball\"}\n", "line 1: the first line is the set-up"},
        {"{\"setup\":{\"teams\":[{\"name\":\"A\"},{\"name\":\"A\"}]}}\n",
         "line 1: the set-up needs two teams of different names"},
        {"{\"setup\":{\"teams\":[{\"name\":\"A\"},{\"name\":\"B\"}],\"balls_per_over\":0}}\n",
         "line 1: an over is of 1 to 9 balls"},
        {"{\"setup\":{\"teams\":[{\"name\":\"A\",\"players\":[\"1\",\"2\",\"3\",\"4\",\"5\",\"6\",\"7\",\"8\",\"9\","
         "\"10\","
         "\"11\",\"12\",\"13\",\"14\",\"15\",\"16\"]},{\"name\":\"B\"}]}}\n",
         "line 1: A lists more than 15 players"},
        {setup + "{\"event\":\"ball\"}\nnot json\n", "line 3: not JSON"},
        {setup + "{\"event\":\"googly\"}\n", "line 2: \"googly\" is no event"},
        {setup + "{\"event\":\"ball\",\"runs\":-1}\n", "line 2: \"runs\" is not a count"},
        {setup + "{\"event\":\"ball\",\"runs\":99999999999}\n", "line 2: \"runs\" is not a count"},
        {setup + "{\"event\":\"ball\",\"spin\":1}\n", "line 2: an event has an unknown \"spin\""},
        {setup + "{\"event\":\"new_batter\",\"player\":\"A\\u0007\"}\n",
         "line 2: \"player\" holds a control character"},
        {setup + "{\"event\":\"ball\",\"wickets\":[{},{},{}]}\n", "line 2: the wickets are not a list of at most two"},
        {setup + "{\"event\":\"undo\"}\n", "line 2: an undo or replace names the event by \"of\""},
        {setup + "[1,2]\n", "line 2: an event is an object"},
        {setup + "{\"event\":\"new_batter\",\"end\":\"long leg\"}\n",
         "line 2: \"end\" is neither \"striker\" nor \"non_striker\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        const ScoringFileRead read = ReadScoringFile(c.Text);
        EXPECT_FALSE(read.Read);
        EXPECT_EQ(read.Problem, c.Problem);
    }
}

TEST(ScoringFileForm, AnEventLineReadAloneIsTheFilesEvent)
{
    const ScoringFile file = Derived("t20-1239540.json");
    for (const ScoringEvent& e : file.Events) {
        const std::string line = ScoringEventLine(e);
        // ScoringEventLine ends its text with a newline, which is taken off here to read the event
        // alone.
        const ScoringEventRead read = ReadScoringEvent(std::string_view(line).substr(0, line.size() - 1));
        ASSERT_TRUE(read.Read) << read.Problem;
        // The events are compared through their written form, so a field lost in reading shows as
        // a different line.
        EXPECT_EQ(ScoringEventLine(read.Event), line);
    }
    const ScoringEventRead bad = ReadScoringEvent("{\"event\":\"ball\",\"runs\":-1}");
    EXPECT_FALSE(bad.Read);
    EXPECT_EQ(bad.Problem, "\"runs\" is not a count");
}
