#include "CsvCommand.h"

#include <cstdio>
#include <string>
#include <vector>

#include "ArchiveInputs.h"
#include "BallsCsv.h"
#include "CricsheetData.h"
#include "MatchParts.h"
#include "Messages.h"
#include "OpenMatch.h"
#include "Output.h"
#include "OutputFile.h"
#include "Tasks.h"

using namespace stumpline;

namespace {

// The table goes out match by match, so that it holds one match at a time: to stdout, or to a
// file that takes its target's place only once it is whole.
class TableOut {
public:
    bool Open(const std::string& output)
    {
        output_ = output;
        return output == StdoutName || Fail(file_.Open(output));
    }
    bool Write(const std::string& text)
    {
        if (output_ != StdoutName) return Fail(file_.Write(text.data(), text.size()));
        return Deliver(output_, StdoutName, text);
    }
    bool Finish() { return output_ == StdoutName || Fail(file_.Commit()); }

private:
    bool Fail(bool done)
    {
        if (!done) Say(output_, file_.FailureText());
        return done;
    }
    std::string output_;
    OutputFile file_;
};

// The rows of one match, through the open every command reads a match with; false after the
// message when it has none to give.
bool RowsOf(const Task& match, std::string& rows)
{
    const OpenedMatch opened = OpenMatchForTable(match);
    if (!opened.Opened()) return false;
    if (opened.BallByBall == nullptr) {
        Say(MatchLabel(match), "A handheld file holds no ball-by-ball data for the table: it is left out.");
        return false;
    }
    AppendBallsCsv(*opened.BallByBall, MatchIdOf(match), rows);
    return true;
}

}  // namespace

int CsvCommand(const Request& request)
{
    const std::string output = request.Output.empty() ? StdoutName : request.Output;
    if (NamesFolder(output))
        return SayUsage("csv writes one CSV file of every match: -o " + output + " names a folder");
    MatchList matches;
    if (const int failed = ListMatchesFor(request, output, matches)) return failed;
    RemoveLeftovers({output});
    TableOut out;
    if (!out.Open(output) || !out.Write(BallsCsvHeader())) return 1;
    const auto take = [&out](const std::string& rows) { return out.Write(rows); };
    return RunInParts(matches, output, request.Jobs, RowsOf, take, [&out] { return out.Finish(); });
}
