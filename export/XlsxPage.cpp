#include "XlsxPage.h"

#include <string>
#include <string_view>

#include <stumpline/MatchData.h>
#include "XlsxSheets.h"

namespace stumpline {

namespace {

// A letter of UTF-8 text starts at any byte but a continuation byte.
bool StartsLetter(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
}

// "&" starts a code in a header; a title's own ampersands are doubled. The library refuses a
// header of more letters than it holds, so a longer title keeps as much of its start as fits
// in `room` letters, never half a letter or half a doubled ampersand.
std::string HeaderText(std::string_view title, std::size_t room)
{
    std::string text;
    std::size_t letters = 0;
    for (char c : title) {
        if (StartsLetter(c)) {
            letters += c == '&' ? 2 : 1;
            if (letters > room) break;
        }
        text += c;
        if (c == '&') text += '&';
    }
    return text;
}

}  // namespace

void SetUpPage(lxw_worksheet* sheet, const XlsxPrint& print)
{
    constexpr uint8_t PaperA4 = 9;
    worksheet_set_paper(sheet, PaperA4);
    print.landscape ? worksheet_set_landscape(sheet) : worksheet_set_portrait(sheet);
    const double m = print.marginInches;
    worksheet_set_margins(sheet, m, m, m, m);
    if (print.fitWidth)
        worksheet_fit_to_pages(sheet, 1, 0);
    else
        worksheet_set_print_scale(sheet, print.scale);
    if (print.repeatedRows > 0)
        worksheet_repeat_rows(sheet, print.repeatedFrom, print.repeatedFrom + print.repeatedRows - 1);
    // The header and footer sit in the margin, half-way between the paper's edge and the cells.
    lxw_header_footer_options place = {};
    place.margin = m / 2;
    const std::string codes = "&L&A&C&\"Arial,Bold\"";
    const std::string header = codes + HeaderText(print.title, LXW_HEADER_FOOTER_MAX - codes.size());
    worksheet_set_header_opt(sheet, header.c_str(), &place);
    worksheet_set_footer_opt(sheet, "&CPage &P of &N", &place);
}

std::string PrintTitle(const MatchData& match)
{
    return std::string(TrimSpaces(match.MatchInfo[MatchTitle]));
}

double ColumnPixels(double chars)
{
    return chars * 7 + 5;
}

double PrintablePixels(bool landscape, double marginInches)
{
    constexpr double WidthInches = 8.27, HeightInches = 11.69, PixelsPerInch = 96, Spare = 0.74;
    return ((landscape ? HeightInches : WidthInches) - 2 * marginInches) * PixelsPerInch * Spare;
}

}  // namespace stumpline
