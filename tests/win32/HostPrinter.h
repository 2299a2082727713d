#pragma once
#include <set>
#include <string>
#include <vector>

// The host's CUPS queue "PDF" (cups-pdf) and the poppler tools, reached from the Windows tests:
// under wine a Linux program starts like a Windows one. Paths here are Linux paths.

// Runs a command line of the host's shell and waits for it (up to a minute); its exit code, or
// -1 when it could not be run. The command must not contain double quotes.
int RunHostCommand(const std::string& command);

// A folder of the test's own on the host, made on first use and removed by RemoveHostScratch.
std::string HostScratchFolder();
void RemoveHostScratch();

// A file of the host read through wine's drive Z:; empty when it cannot be read.
std::string ReadHostFile(const std::string& path);

// One printed document as cups-pdf wrote it, read back with pdfinfo and pdftotext.
struct PrintedDocument {
    int Job = 0;                         // the CUPS job; 0 when no document came
    std::string Path;                    // the PDF
    std::string PageSize;                // as pdfinfo gives it, "595 x 842 pts (A4)"
    std::vector<std::string> PageTexts;  // pdftotext -layout, one per page
};

// Watches the queue from its creation on. The documents it found are removed from the print
// folder at its end, and any job that arrived and never finished is cancelled.
class PrintQueueWatch {
public:
    PrintQueueWatch();
    ~PrintQueueWatch();

    // The first document of a job that arrived since and finished, whose first page shows `tag`;
    // waits up to `seconds`. Job 0 when none came.
    PrintedDocument WaitForDocument(const std::string& tag, int seconds);

private:
    std::set<int> known_;
    std::vector<std::string> found_;
};

// Renders a page (from 1) of a printed document to a PNG file at 100 dots per inch.
bool RenderPrintedPage(const PrintedDocument& document, int page, const std::string& pngPath);
