#include <stumpline/XlsxWorkbook.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

#include <stumpline/MatchData.h>
#include <stumpline/version.h>
#include "XlsxBytes.h"
#include "XlsxSheets.h"

namespace stumpline {

namespace {

constexpr const char* Program = "Stumpline Viewer " STUMPLINE_VERSION;

std::string Detail(const MatchData& m, MatchInfoField field)
{
    return std::string(TrimSpaces(m.MatchInfo[field]));
}

// The scorer the file names; for ball-by-ball data, which names none, where it comes from (the
// one ball-by-ball reader is Cricsheet's, and its data holds no times of play).
std::string Author(const MatchData& m)
{
    const std::string scorer = Detail(m, MatchScorer);
    if (!scorer.empty() || m.TimesKnown) return scorer;
    return "Cricsheet";
}

// Title, the two sides, the author, and this program.
void DocumentProperties(const MatchData& m, lxw_workbook* book, std::time_t created)
{
    const std::string title = Detail(m, MatchTitle);
    const std::string subject = Detail(m, MatchTeam1) + " v " + Detail(m, MatchTeam2);
    const std::string author = Author(m);
    const std::string comments = std::string("Written by ") + Program;
    lxw_doc_properties properties = {};
    properties.title = const_cast<char*>(title.c_str());
    properties.subject = const_cast<char*>(subject.c_str());
    if (!author.empty()) properties.author = const_cast<char*>(author.c_str());
    properties.comments = const_cast<char*>(comments.c_str());
    properties.created = created;
    workbook_set_properties(book, &properties);
    workbook_set_custom_property_string(book, "Program", Program);
}

// The system's words where a file of the workbook failed (a full temporary folder, where the
// system keeps the library's temporary files on disk), else the library's, without the full stop.
std::string FailureReason(lxw_error error, int system)
{
    if (system != 0) return std::string(std::strerror(system)) + " in the folder of temporary files";
    std::string reason = lxw_strerror(error);
    while (!reason.empty() && reason.back() == '.') reason.pop_back();
    return reason;
}

}  // namespace

XlsxBytes MakeXlsxBytes(const std::function<void(lxw_workbook* book)>& fill, bool rowByRow)
{
    XlsxBytes made;
    const char* bytes = nullptr;
    size_t size = 0;
    lxw_workbook_options options = {};
    options.constant_memory = rowByRow ? LXW_TRUE : LXW_FALSE;
    options.output_buffer = &bytes;
    options.output_buffer_size = &size;
    errno = 0;
    lxw_workbook* book = workbook_new_opt(nullptr, &options);
    if (book == nullptr) {
        made.Failure = FailureReason(LXW_ERROR_MEMORY_MALLOC_FAILED, 0);
        return made;
    }
    fill(book);
    const lxw_error error = workbook_close(book);
    const int system = errno;
    if (error != LXW_NO_ERROR) {
        made.Failure = FailureReason(error, system);
        return made;
    }
    made.Bytes.assign(bytes, size);
    std::free(const_cast<char*>(bytes));
    return made;
}

XlsxBytes XlsxWorkbookBytes(const MatchData& match, std::time_t created)
{
    return MakeXlsxBytes([&match, created](lxw_workbook* book) {
        DocumentProperties(match, book, created);
        XlsxFormats formats(book);
        WriteScorecard(match, book, formats);
        WriteTables(match, book, formats);
        WriteCharts(match, book, formats);
    });
}

}  // namespace stumpline
