#include "HostPrinter.h"

#include <windows.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include "Win32Harness.h"

namespace {

std::string PrintFolder()
{
    const char* folder = std::getenv("STUMPLINE_PRINT_DIR");
    return folder ? folder : "";
}

// The ids of the queue's jobs in one of lpstat's states: "all", "completed" or "not-completed".
std::set<int> Jobs(const std::string& state)
{
    const std::string list = HostScratchFolder() + "/jobs-" + state;
    RunHostCommand("lpstat -W " + state + " -o PDF > " + list + " 2>/dev/null");
    std::set<int> jobs;
    std::istringstream lines(ReadHostFile(list));
    std::string line;
    while (std::getline(lines, line))
        if (line.rfind("PDF-", 0) == 0) jobs.insert(std::atoi(line.c_str() + 4));
    return jobs;
}

std::string Trimmed(const std::string& text)
{
    std::size_t end = text.find_last_not_of(" \r\n");
    return end == std::string::npos ? "" : text.substr(0, end + 1);
}

// cups-pdf ends each file name with the job: "...-job_12.pdf".
std::string DocumentOfJob(int job)
{
    const std::string name = HostScratchFolder() + "/file";
    RunHostCommand("ls " + PrintFolder() + "/*-job_" + std::to_string(job) + ".pdf > " + name + " 2>/dev/null");
    std::string listing = ReadHostFile(name);
    return Trimmed(listing.substr(0, listing.find('\n')));
}

PrintedDocument ReadDocument(int job, const std::string& path)
{
    PrintedDocument document;
    document.Job = job;
    document.Path = path;
    const std::string folder = HostScratchFolder() + "/job-" + std::to_string(job);
    RunHostCommand("mkdir -p " + folder + " && pdfinfo '" + path + "' > " + folder +
                   "/info && n=$(awk '/^Pages:/{print $2}' " + folder +
                   "/info) && for k in $(seq $n); do pdftotext -layout -f $k -l $k '" + path + "' " + folder +
                   "/page-$k.txt; done");
    std::istringstream info(ReadHostFile(folder + "/info"));
    std::string line;
    int pages = 0;
    while (std::getline(info, line)) {
        if (line.rfind("Pages:", 0) == 0) pages = std::atoi(line.c_str() + 6);
        if (line.rfind("Page size:", 0) == 0) document.PageSize = Trimmed(line.substr(line.find_first_not_of(' ', 10)));
    }
    for (int k = 1; k <= pages; ++k)
        document.PageTexts.push_back(ReadHostFile(folder + "/page-" + std::to_string(k) + ".txt"));
    return document;
}

}  // namespace

// Wine starts a Linux program detached, without a process handle to wait on: the command leaves
// its exit code in a file of its own when it is done.
int RunHostCommand(const std::string& command)
{
    static int runs = 0;
    const std::string done = HostScratchFolder() + "/done-" + std::to_string(++runs);
    std::string line =
        "/bin/sh -c \"{ " + command + "; } ; echo $? > " + done + ".tmp && mv " + done + ".tmp " + done + "\"";
    STARTUPINFOA startup = {};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process = {};
    if (!CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
        return -1;
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    const std::string marker = WindowsPath(done);
    const auto deadline = std::chrono::steady_clock::now() + WaitBound(ComingSeconds);
    while (GetFileAttributesA(marker.c_str()) == INVALID_FILE_ATTRIBUTES) {
        if (std::chrono::steady_clock::now() > deadline) {
            std::fprintf(stderr, "The host command did not end in time: %s\n", command.c_str());
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    int code = std::atoi(ReadHostFile(done).c_str());
    DeleteFileA(marker.c_str());
    return code;
}

std::string HostScratchFolder()
{
    const std::string folder = "/tmp/stumpline-print-" + std::to_string(GetCurrentProcessId());
    CreateDirectoryA(WindowsPath(folder).c_str(), nullptr);
    return folder;
}

// The command's own end marker lands in the folder, so the folder itself goes last, from here.
void RemoveHostScratch()
{
    const std::string folder = HostScratchFolder();
    RunHostCommand("find " + folder + " -mindepth 1 -delete");
    RemoveDirectoryA(WindowsPath(folder).c_str());
}

std::string ReadHostFile(const std::string& path)
{
    std::ifstream file(WindowsPath(path), std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

PrintQueueWatch::PrintQueueWatch() : known_(Jobs("all")) {}

PrintQueueWatch::~PrintQueueWatch()
{
    for (const std::string& path : found_) RunHostCommand("rm -f '" + path + "'");
    if (!found_.empty()) return;
    for (int job : Jobs("not-completed"))
        if (known_.count(job) == 0) RunHostCommand("cancel PDF-" + std::to_string(job));
}

PrintedDocument PrintQueueWatch::WaitForDocument(const std::string& tag, int seconds)
{
    const auto deadline = std::chrono::steady_clock::now() + WaitBound(seconds);
    std::set<int> looked;
    while (std::chrono::steady_clock::now() < deadline) {
        for (int job : Jobs("completed")) {
            if (known_.count(job) != 0 || looked.count(job) != 0) continue;
            looked.insert(job);
            std::string path = DocumentOfJob(job);
            if (path.empty()) continue;
            PrintedDocument document = ReadDocument(job, path);
            if (document.PageTexts.empty() || document.PageTexts[0].find(tag) == std::string::npos) continue;
            found_.push_back(path);
            return document;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    std::fprintf(stderr, "No printed document tagged \"%s\" came within %d s (times the wait scale).\n", tag.c_str(),
                 seconds);
    return {};
}

bool RenderPrintedPage(const PrintedDocument& document, int page, const std::string& pngPath)
{
    std::string stem = pngPath.substr(0, pngPath.size() - 4);
    return RunHostCommand("pdftoppm -png -r 100 -singlefile -f " + std::to_string(page) + " -l " +
                          std::to_string(page) + " '" + document.Path + "' '" + stem + "'") == 0;
}
