/*
 * Gathers the figures of many matches into one set and writes it as a workbook or a PDF.
 * SeasonCommand lists the matches, then gives RunInParts four callbacks. One reads a match and
 * saves its figures as a string, one loads that string and merges it into the shared season, one
 * writes the result and one words the closing counts. Filters act as each match is read, so a
 * match they reject adds only to a tally.
 */
#include "SeasonCommand.h"

#include <CLI/CLI.hpp>

#include <iterator>
#include <string>
#include <vector>

#include "ArchiveInputs.h"
#include <stumpline/MatchData.h>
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

SeasonFilter FilterOf(const Request& request)
{
    // Passed by position, and all strings: two swapped values would still compile but filter on
    // the wrong field.
    return {request.Team, request.Event, request.Season, request.Format, request.Gender};
}

// The filters given, as the command line gives them: `--team "England" --format T20`.
std::string FiltersGiven(const Request& request)
{
    std::string given;
    const std::pair<const char*, const std::string*> filters[] = {{"--team", &request.Team},
                                                                  {"--event", &request.Event},
                                                                  {"--season", &request.Season},
                                                                  {"--format", &request.Format},
                                                                  {"--gender", &request.Gender}};
    // Only filters with a value are named, and the space goes in before every one but the first,
    // so no filters give an empty string.
    for (const auto& [option, value] : filters)
        if (!value->empty()) given += std::string(given.empty() ? "" : " ") + option + " \"" + *value + "\"";
    return given;
}

// Adds one match to the figures, read once and opened with every check the other commands make;
// false after the message when it cannot be read or is refused.
bool AddMatch(const Task& match, const Request& request, SeasonFigures& season)
{
    std::vector<uint8_t> bytes;
    if (!ReadMatchBytes(match, bytes)) return false;
    const OpenedMatch opened = OpenMatch(match, bytes);
    if (!opened.Opened()) return false;
    // Borrowed from `opened`, which must stay alive until the figures have been added.
    const CsMatch* read = opened.BallByBall.get();
    // A match the filters reject is still a success: it returns true and is counted in LeftOut, so
    // it does not show up as failed.
    if (!Kept(FilterOf(request), *opened.Match, read)) {
        ++season.LeftOut;
        return true;
    }
    const std::string id = MatchIdOf(match);
    AddMatchFigures(season, *opened.Match, id, read, request.Team, MatchKeys(id, bytes));
    return true;
}

// "Matches: 240; team: England; season: 2019", as the tables' header gives it.
std::string Heading(const Request& request, const SeasonFigures& season)
{
    std::string heading = "Matches: " + std::to_string(season.Matches.size());
    const std::pair<const char*, const std::string*> filters[] = {{"team", &request.Team},
                                                                  {"event", &request.Event},
                                                                  {"season", &request.Season},
                                                                  {"format", &request.Format},
                                                                  {"gender", &request.Gender}};
    for (const auto& [name, value] : filters)
        if (!value->empty()) heading += std::string("; ") + name + ": " + *value;
    return heading;
}

bool Write(const Request& request, const SeasonFigures& season)
{
    const std::string& output = request.Output;
    // Checked before either writer runs, so a season without matches never replaces a file already
    // at the output.
    if (season.Matches.empty()) {
        Say(output, "Not written: no match is left by " + FiltersGiven(request) + ".");
        return false;
    }
#ifndef _WIN32
    if (output.ends_with(".pdf")) {
        std::string bytes;
        std::string problem;
        // There is no single input to blame here, so the output's name is passed for both and
        // messages appear under it.
        if (DrawSeasonPdf(season, Heading(request, season), bytes, problem)) return Deliver(output, output, bytes);
        Say(output, "Cannot draw the tables: " + problem + ".");
        return false;
    }
#endif
    const WriteResult result = WriteSeasonWorkbook(output, season, "Averages, " + Heading(request, season));
    if (!result.Written) Say(output, result.Failure);
    return result.Written;
}

// "240 matches: 230 counted, 4 repeats left out, 5 left out by the filters, 1 failed"; an output
// that could not be written counts every match as failed, but for the filters leaving none.
std::string Counts(const SeasonFigures& season, std::size_t matches, std::size_t failed, bool written)
{
    // Tells an empty season caused by the filters from a failed write. With 240 matches all
    // filtered out, nothing is written, yet the line reads "0 counted, 0 repeats left out, 240
    // left out by the filters, 0 failed". With 230 counted and a write that failed, it reads "0
    // written, 240 failed". If every match failed to read, LeftOut is 0 and the second wording is
    // used too.
    const bool noneLeft = season.Matches.empty() && season.LeftOut > 0;
    if (!written && !noneLeft) return "0 written, " + std::to_string(matches) + " failed";
    return std::to_string(season.Matches.size()) + " counted, " + std::to_string(season.Repeats) +
           (season.Repeats == 1 ? " repeat" : " repeats") + " left out, " + std::to_string(season.LeftOut) +
           " left out by the filters, " + std::to_string(failed) + " failed";
}

// "Test, ODI, T20, Hundred, multi-day or one-day": the kinds of match a season's --format takes.
std::string FormatsNamed()
{
    std::string named;
    const std::size_t count = std::size(FormatNames);
    // The separator goes before each name: none for the first, " or " for the last, a comma for
    // those between.
    for (std::size_t k = 0; k < count; ++k)
        named += std::string(k == 0 ? "" : k + 1 == count ? " or " : ", ") + FormatNames[k];
    return named;
}

}  // namespace

// The options are bound to `request` by reference, so it must outlive the parsing of the command
// line.
void AddSeasonFilters(CLI::App& command, Request& request)
{
    command.add_option("--format", request.Format, "Only the matches of this kind: " + FormatsNamed())
        ->check(CLI::Validator(
            [](std::string& format) -> std::string {
                // An empty string tells CLI11 the value is accepted; any other is the error shown.
                // Case is ignored here but the value is not rewritten, so `t20` passes and stays
                // `t20` in request.Format.
                for (const char* name : FormatNames)
                    if (CLI::detail::to_lower(format) == CLI::detail::to_lower(name)) return {};
                return "the format must be " + FormatsNamed() + ", not \"" + format + "\"";
            },
            "FORMAT"));
    command.add_option("--gender", request.Gender, "Only the matches of this gender: male, female")
        ->check(CLI::Validator(
            [](std::string& gender) -> std::string {
                // Unlike the format, this must match exactly: `Male` is refused.
                if (gender == "male" || gender == "female") return {};
                return "the gender must be male or female, not \"" + gender + "\"";
            },
            "GENDER"));
}

int SeasonCommand(const Request& request)
{
    MatchList matches;
    if (const int failed = ListMatchesFor(request, request.Output, matches)) return failed;
#ifndef _WIN32
    // Asked before any match is read, so a missing face ends the run at once and not after all the
    // figures are gathered.
    if (request.Output.ends_with(".pdf") && !SheetFaceThere()) return 1;
#endif
    RemoveLeftovers({request.Output});
    SeasonFigures season;
    // Works on figures of its own and only reads the request, so one match's work does not touch
    // another's; the result leaves as a string.
    const auto make = [&request](const Task& match, std::string& part) {
        SeasonFigures one;
        if (!AddMatch(match, request, one)) return false;
        part = SaveFigures(one);
        return true;
    };
    // The step that changes the shared season. A part that cannot be loaded returns before the
    // merge, leaving the totals as they were.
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
    const auto counts = [&season, &matches](std::size_t failed, bool written) {
        return Counts(season, matches.Size(), failed, written);
    };
    // The callbacks hold references to `season`, `matches` and `request`, so these must live until
    // this call returns.
    return RunInParts(matches, request.Output, request.Jobs, make, take, finish, counts);
}
