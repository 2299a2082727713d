#include "XlsCommand.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <system_error>

#include "Messages.h"
#include "OpenMatch.h"
#include "Output.h"
#include "WriteWorkbook.h"
#include "XlsWriter.h"

namespace {

namespace fs = std::filesystem;

bool WriteWorkbookFile(const std::string& input, const std::string& output)
{
    if (WriteWorkbook(output) == 0) return true;
    Say(input, XlsFailureText());
    return false;
}

// A new folder of the user's own among the temporary files; empty (after the message) when none
// can be made.
fs::path PrivateFolder(const std::string& input)
{
    std::error_code error;
    const fs::path temporary = fs::temp_directory_path(error);
    std::random_device random;
    for (int attempt = 0; !error && attempt < 100; ++attempt) {
        const fs::path folder = temporary / ("stumpline-" + std::to_string(random()));
        if (fs::create_directory(folder, error)) {
            fs::permissions(folder, fs::perms::owner_all, error);
            return folder;
        }
    }
    Say(input, "Cannot make a folder for the workbook: " + error.message() + ".");
    return {};
}

// The workbook writer makes files; for stdout it writes one in a folder of its own, whose bytes
// then go out and which is removed whatever happens.
bool WriteWorkbookToStdout(const std::string& input)
{
    const fs::path folder = PrivateFolder(input);
    if (folder.empty()) return false;
    const fs::path file = folder / "workbook.xls";
    bool written = WriteWorkbookFile(input, file.string());
    if (written) {
        std::ifstream in(file, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        written = Deliver(input, StdoutName, bytes);
    }
    std::error_code error;
    fs::remove_all(folder, error);
    return written;
}

}  // namespace

int XlsCommand(const Task& task)
{
    if (OutputIsInput(task.Input, task.Output)) return 1;
    if (!OpenMatch(task.Input)) return 1;
    const bool written = task.Output == StdoutName ? WriteWorkbookToStdout(task.Input) : WriteWorkbookFile(task.Input, task.Output);
    return written ? 0 : 1;
}
