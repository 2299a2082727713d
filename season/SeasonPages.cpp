#include "SeasonPages.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <cstdio>
#include <span>

#include <stumpline/CairoDevice.h>
#include "HeaderLayout.h"
#include "PageCanvas.h"
#include <stumpline/Paper.h>

namespace stumpline {

namespace {

using namespace Paper;
using namespace HeaderLayout;

// As the score-sheet's PDF: a 600 dpi printer with the printable area of the paper.
constexpr int32_t PdfDpi = 600;
constexpr int32_t TitleSize = 11;
constexpr int32_t RowSize = 9;
constexpr float FirstRow = 33;
constexpr float RowHeight = 4.5f;
constexpr float LastRow = 284;
constexpr int RowsPerPage = static_cast<int>((LastRow - FirstRow) / RowHeight);
constexpr float NameRoom = 56;

// A column of a table: its heading, the right edge its figures stand against, and how a player's
// figure reads. The first column is the player's name, left-aligned.
struct Column {
    const char* Heading;
    float Right;
    std::string (*Text)(const SeasonPlayer&);
};

std::string Count(int number)
{
    return std::to_string(number);
}

std::string TwoPlaces(const Ratio& ratio)
{
    if (!ratio.Known) return "-";
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", ratio.Value);
    return text;
}

constexpr Column BattingColumns[] = {
    {"M", 80, [](const SeasonPlayer& p) { return Count(p.Matches); }},
    {"Inns", 89, [](const SeasonPlayer& p) { return Count(p.Batting.Innings); }},
    {"NO", 96, [](const SeasonPlayer& p) { return Count(p.Batting.NotOuts); }},
    {"Runs", 107, [](const SeasonPlayer& p) { return Count(p.Batting.Runs); }},
    {"HS", 117, [](const SeasonPlayer& p) { return HighestText(p.Batting); }},
    {"Ave", 130, [](const SeasonPlayer& p) { return TwoPlaces(BattingAverage(p.Batting)); }},
    {"Balls", 141, [](const SeasonPlayer& p) { return Count(p.Batting.Balls); }},
    {"SR", 154, [](const SeasonPlayer& p) { return TwoPlaces(BattingStrikeRate(p.Batting)); }},
    {"100", 161, [](const SeasonPlayer& p) { return Count(p.Batting.Hundreds); }},
    {"50", 168, [](const SeasonPlayer& p) { return Count(p.Batting.Fifties); }},
    {"0", 174, [](const SeasonPlayer& p) { return Count(p.Batting.Ducks); }},
    {"4s", 182, [](const SeasonPlayer& p) { return Count(p.Batting.Fours); }},
    {"6s", 191, [](const SeasonPlayer& p) { return Count(p.Batting.Sixes); }},
};

constexpr Column BowlingColumns[] = {
    {"M", 80, [](const SeasonPlayer& p) { return Count(p.Matches); }},
    {"Overs", 94, [](const SeasonPlayer& p) { return OversText(p.Bowling.Balls); }},
    {"Mdns", 105, [](const SeasonPlayer& p) { return Count(p.Bowling.Maidens); }},
    {"Runs", 117, [](const SeasonPlayer& p) { return Count(p.Bowling.Runs); }},
    {"Wkts", 127, [](const SeasonPlayer& p) { return Count(p.Bowling.Wickets); }},
    {"Ave", 140, [](const SeasonPlayer& p) { return TwoPlaces(BowlingAverage(p.Bowling)); }},
    {"Econ", 152, [](const SeasonPlayer& p) { return TwoPlaces(Economy(p.Bowling)); }},
    {"SR", 164, [](const SeasonPlayer& p) { return TwoPlaces(BowlingStrikeRate(p.Bowling)); }},
    {"Best", 178, [](const SeasonPlayer& p) { return BestText(p.Bowling.BestWickets, p.Bowling.BestRuns); }},
    {"5w", 191, [](const SeasonPlayer& p) { return Count(p.Bowling.FiveWickets); }},
};

constexpr Column FieldingColumns[] = {
    {"M", 80, [](const SeasonPlayer& p) { return Count(p.Matches); }},
    {"Ct", 92, [](const SeasonPlayer& p) { return Count(p.Fielding.Catches); }},
    {"RO", 104, [](const SeasonPlayer& p) { return Count(p.Fielding.RunOuts); }},
    {"St", 116, [](const SeasonPlayer& p) { return Count(p.Fielding.Stumpings); }},
    {"Dis", 128, [](const SeasonPlayer& p) { return Count(Dismissals(p.Fielding)); }},
};

// The title box of every page, as the detail score-sheet's header box.
void DrawTitle(const DrawingSurface& surface, const std::string& title, const std::string& heading, int page)
{
    SetAlignment(surface, AlignBottom);
    PlaceTextWithin(surface, Left, DetailFirstLine, title, TitleSize, TitleRoomAlone);
    PlaceTextWithin(surface, Left, DetailSecondLine, heading, TitleSize, FirstColumnRoom);
    PlaceText(surface, PageX, DetailSecondLine, "Page " + std::to_string(page), TitleSize);
    DrawRule(surface, BoxLeft, BoxTop, BoxWidth, 0.2f, RuleAcross);
    DrawRule(surface, BoxLeft, BoxBottom, BoxWidth, 0.2f, RuleAcross);
    DrawRule(surface, BoxLeft, BoxTop, BoxBottom - BoxTop, 0.2f, RuleDown);
    DrawRule(surface, Right, BoxTop, BoxBottom - BoxTop, 0.2f, RuleDown);
}

void DrawRow(const DrawingSurface& surface, float y, const std::string& name, const std::vector<std::string>& figures,
             std::span<const Column> columns)
{
    SetAlignment(surface, AlignBottom);
    PlaceTextWithin(surface, Left, y, name, RowSize, NameRoom);
    SetAlignment(surface, AlignBottomRight);
    for (std::size_t c = 0; c < columns.size(); ++c) PlaceText(surface, columns[c].Right, y, figures[c], RowSize);
}

struct Table {
    std::string Title;
    std::vector<const SeasonPlayer*> Players;
    std::span<const Column> Columns;
};

void DrawTablePage(const DrawingSurface& surface, const Table& table, std::size_t first, const std::string& heading,
                   int page)
{
    DrawTitle(surface, table.Title, heading, page);
    std::vector<std::string> headings;
    for (const Column& column : table.Columns) headings.push_back(column.Heading);
    DrawRow(surface, FirstRow - RowHeight, "Player", headings, table.Columns);
    DrawRule(surface, BoxLeft, FirstRow - RowHeight + 1, BoxWidth, 0.1f, RuleAcross);
    float y = FirstRow;
    for (std::size_t k = first; k < table.Players.size() && k < first + RowsPerPage; ++k, y += RowHeight) {
        std::vector<std::string> figures;
        for (const Column& column : table.Columns) figures.push_back(column.Text(*table.Players[k]));
        DrawRow(surface, y, table.Players[k]->Name, figures, table.Columns);
    }
}

// One page on a device of its own, which has drawn all it was given once it ends.
void DrawPage(cairo_t* cairo, const Table& table, std::size_t first, const std::string& heading, int page)
{
    CairoDevice device(cairo, PdfDpi);
    const DrawingSurface paper(device, 1.0f, 0, 0);
    DrawTablePage(paper, table, first, heading, page);
}

cairo_status_t Gather(void* closure, const unsigned char* data, unsigned int length)
{
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

}  // namespace

bool DrawSeasonPdf(const SeasonFigures& season, const std::string& heading, std::string& bytes, std::string& problem)
{
    const Table tables[] = {{"Batting averages", ByRuns(season), BattingColumns},
                            {"Bowling averages", ByWickets(season), BowlingColumns},
                            {"Fielding", ByFielders(season), FieldingColumns}};
    const double points = PointsPerInch / MillimetresPerInch;
    CairoSurface surface(cairo_pdf_surface_create_for_stream(Gather, &bytes, WidthMm * points, HeightMm * points));
    cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_TITLE, "Averages");
    cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_SUBJECT, heading.c_str());
    {
        CairoContext cairo(cairo_create(surface.get()));
        cairo_translate(cairo.get(), PrintableLeftMm * points, PrintableTopMm * points);
        cairo_scale(cairo.get(), PointsPerInch / PdfDpi, PointsPerInch / PdfDpi);
        int page = 0;
        for (const Table& table : tables) {
            // A table with nobody in it still has its page, which says so by its empty rows.
            for (std::size_t first = 0; first == 0 || first < table.Players.size(); first += RowsPerPage) {
                ++page;
                DrawPage(cairo.get(), table, first, heading, page);
                cairo_show_page(cairo.get());
            }
        }
    }
    cairo_surface_finish(surface.get());
    const cairo_status_t status = cairo_surface_status(surface.get());
    if (status != CAIRO_STATUS_SUCCESS) problem = cairo_status_to_string(status);
    return status == CAIRO_STATUS_SUCCESS;
}

}  // namespace stumpline
