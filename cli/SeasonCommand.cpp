#include "SeasonCommand.h"

#include <optional>
#include <string>
#include <vector>

#include "ArchiveInputs.h"
#include "CricsheetData.h"
#include "CricsheetReader.h"
#include <stumpline/MatchData.h>
#include <stumpline/MatchFileKind.h>
#include "MatchParts.h"
#include "Messages.h"
#include "OpenMatch.h"
#include "Output.h"
#include "SeasonFigures.h"
#include "SeasonParts.h"
#include "SeasonWorkbook.h"
#include <stumpline/XlsxWorkbook.h>
#ifndef _WIN32
#include "PdfCommand.h"
#include "SeasonPages.h"
#endif

using namespace stumpline;

namespace {

// Whether the filters keep the match. A handheld match knows its teams (from its model, which
// only a handheld match needs), but no event or season.
bool Kept(const Request& request, const CsMatch* read, const MatchData* m)
{
    const std::string team1 = read != nullptr ? read->Teams[0] : m->MatchInfo[MatchTeam1].str();
    const std::string team2 = read != nullptr ? read->Teams[1] : m->MatchInfo[MatchTeam2].str();
    if (!request.Team.empty() && request.Team != team1 && request.Team != team2) return false;
    if (!request.Event.empty() && (read == nullptr || read->EventName != request.Event)) return false;
    return request.Season.empty() || (read != nullptr && read->Season == request.Season);
}

// Cricsheet's data of a ball-by-ball match, for its people's ids and the filters; none for a
// handheld file. False after the message when the data is refused.
bool ReadData(const Task& match, const std::vector<uint8_t>& bytes, std::optional<CsMatch>& read)
{
    if (TellFileKind(bytes).Kind != FileKind::BallByBall) return true;
    try {
        read = ReadCricsheet(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    } catch (const CricsheetRefusal& refusal) {
        Say(MatchLabel(match), std::string(NotABallByBallMatchText) + ": " + refusal.what());
        return false;
    }
    return true;
}

// Adds one match to the figures; false after the message when it cannot be read. A ball-by-ball
// match the filters leave out is not even opened.
bool AddMatch(const Task& match, const Request& request, SeasonFigures& season)
{
    std::vector<uint8_t> bytes;
    std::optional<CsMatch> read;
    if (!ReadMatchBytes(match, bytes) || !ReadData(match, bytes, read)) return false;
    const CsMatch* data = read ? &*read : nullptr;
    if (data != nullptr && !Kept(request, data, nullptr)) return true;
    const OpenedMatch opened = OpenMatch(match, bytes);
    if (!opened.Opened()) return false;
    if (Kept(request, data, opened.Match.get()))
        AddMatchFigures(season, *opened.Match, MatchIdOf(match), data, request.Team);
    return true;
}

#ifndef _WIN32
// "Matches: 240; team: England; season: 2019", as the tables' header gives it.
std::string Heading(const Request& request, const SeasonFigures& season)
{
    std::string heading = "Matches: " + std::to_string(season.Matches.size());
    if (!request.Team.empty()) heading += "; team: " + request.Team;
    if (!request.Event.empty()) heading += "; event: " + request.Event;
    if (!request.Season.empty()) heading += "; season: " + request.Season;
    return heading;
}
#endif

bool Write(const Request& request, const SeasonFigures& season)
{
    const std::string& output = request.Output;
#ifndef _WIN32
    if (output.ends_with(".pdf")) {
        std::string bytes;
        std::string problem;
        if (DrawSeasonPdf(season, Heading(request, season), bytes, problem)) return Deliver(output, output, bytes);
        Say(output, "Cannot draw the tables: " + problem + ".");
        return false;
    }
#endif
    const WriteResult result = WriteSeasonWorkbook(output, season);
    if (!result.Written) Say(output, result.Failure);
    return result.Written;
}

}  // namespace

int SeasonCommand(const Request& request)
{
    std::vector<Task> matches;
    if (const int failed = ListMatchesFor(request, request.Output, matches)) return failed;
#ifndef _WIN32
    if (request.Output.ends_with(".pdf") && !SheetFaceThere()) return 1;
#endif
    RemoveLeftovers({request.Output});
    SeasonFigures season;
    const auto make = [&request](const Task& match, std::string& part) {
        SeasonFigures one;
        if (!AddMatch(match, request, one)) return false;
        part = SaveFigures(one);
        return true;
    };
    const auto take = [&season, &request](const std::string& part) {
        SeasonFigures one;
        if (!LoadFigures(part, one)) {
            Say(request.Output, "A part of the figures was lost on its way from a worker thread.");
            return false;
        }
        MergeFigures(season, one);
        return true;
    };
    const auto finish = [&season, &request] { return Write(request, season); };
    return RunInParts(matches, request.Output, request.Jobs, make, take, finish);
}
