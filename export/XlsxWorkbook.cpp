#include <stumpline/XlsxWorkbook.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <stumpline/MatchData.h>
#include <stumpline/version.h>
#include "OutputFile.h"
#include "PrivateFolder.h"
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

// The library's own temporary files go into the scratch folder too, which an interruption empties.
lxw_error WriteBook(const MatchData& m, const std::string& path, const std::string& folder, std::time_t created)
{
    lxw_workbook_options options = {};
    options.tmpdir = const_cast<char*>(folder.c_str());
    lxw_workbook* book = workbook_new_opt(path.c_str(), &options);
    if (book == nullptr) return LXW_ERROR_CREATING_XLSX_FILE;
    DocumentProperties(m, book, created);
    XlsxFormats formats(book);
    WriteScorecard(m, book, formats);
    WriteTables(m, book, formats);
    WriteCharts(m, book, formats);
    return workbook_close(book);
}

bool ReadWholeFile(const std::string& path, std::string& bytes)
{
    std::ifstream in(path, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return in.good() || in.eof();
}

// The output file is opened only once the workbook is whole.
WriteResult PutInPlace(const std::string& path, const XlsxBytes& made)
{
    if (!made.Failure.empty()) return {false, "Cannot write " + path + ": " + made.Failure + "."};
    OutputFile out;
    if (!out.Open(path) || !out.Write(made.Bytes.data(), made.Bytes.size()) || !out.Commit())
        return {false, out.FailureText()};
    return {true, {}};
}

}  // namespace

XlsxBytes XlsxWorkbookBytes(const MatchData& match, std::time_t created)
{
    return MakeXlsxBytes([&match, created](const std::string& scratch) {
        // libxlsxwriter's own temporary files go beside the scratch workbook, in the private folder.
        return WriteBook(match, scratch, std::filesystem::path(scratch).parent_path().string(), created);
    });
}

namespace {

// The system's words where a file of the workbook failed (a full temporary folder), else the
// library's, without the full stop the message adds.
std::string FailureReason(lxw_error error, int system)
{
    if (system != 0) return std::string(std::strerror(system)) + " in the folder of temporary files";
    std::string reason = lxw_strerror(error);
    while (!reason.empty() && reason.back() == '.') reason.pop_back();
    return reason;
}

}  // namespace

// libxlsxwriter 1.1.4, the version the builds use, writes only to a named file (its output to
// memory came later): a scratch file in a folder of our own, read back and removed.
XlsxBytes MakeXlsxBytes(const std::function<int(const std::string& scratch)>& write)
{
    XlsxBytes made;
    PrivateFolder folder;
    if (!folder.Make(made.Failure)) return made;
    const std::string scratch = (folder.Path() / "workbook.xlsx").string();
    errno = 0;
    const auto error = static_cast<lxw_error>(write(scratch));
    const int system = errno;
    if (error == LXW_NO_ERROR && ReadWholeFile(scratch, made.Bytes) && !made.Bytes.empty()) return made;
    made.Bytes.clear();
    made.Failure = error == LXW_NO_ERROR ? "the workbook was lost" : FailureReason(error, system);
    return made;
}

WriteResult WriteXlsxWorkbook(const MatchData& match, const std::string& path, std::time_t created)
{
    return PutInPlace(path, XlsxWorkbookBytes(match, created));
}

WriteResult WriteXlsxFile(const std::string& path, const std::function<int(const std::string& scratch)>& write)
{
    return PutInPlace(path, MakeXlsxBytes(write));
}

std::time_t MatchSavedTime(const MatchData& match)
{
    std::error_code error;
    const auto saved = std::filesystem::last_write_time(std::filesystem::path(match.DatabasePath), error);
    if (error) return std::time(nullptr);
#ifdef __EMSCRIPTEN__
    // Its libc++ has no file_clock::to_sys; its file clock counts from the Unix epoch.
    return std::chrono::duration_cast<std::chrono::seconds>(saved.time_since_epoch()).count();
#else
    return std::chrono::system_clock::to_time_t(std::chrono::file_clock::to_sys(saved));
#endif
}

}  // namespace stumpline
