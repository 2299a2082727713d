#include "OutputFile.h"

#include <cctype>
#include <filesystem>
#include <utility>

#include "ScratchFiles.h"

namespace stumpline {

OutputFile::OutputFile(OutputFile&& other) noexcept
{
    *this = std::move(other);
}

OutputFile& OutputFile::operator=(OutputFile&& other) noexcept
{
    if (this == &other) return *this;
    Discard();
    handle_ = std::exchange(other.handle_, -1);
    target_ = std::move(other.target_);
    place_ = std::move(other.place_);
    partial_ = std::exchange(other.partial_, std::string());
    keepMode_ = other.keepMode_;
    mode_ = other.mode_;
    failure_ = other.failure_;
    error_ = other.error_;
    return *this;
}

OutputFile::~OutputFile()
{
    Discard();
}

bool OutputFile::Fail(OutputFailure failure, int error)
{
    failure_ = failure;
    error_ = error;
    Discard();
    return false;
}

std::string OutputFile::FailureText() const
{
    if (failure_ == OutputFailure::None) return {};
    return "Cannot write " + target_ + ": " + Reason() + ".";
}

// A short name of its own in the target's folder: a target name near the longest a path may be
// leaves no room for a longer one beside it.
std::string PartialFileName(const std::string& place, long process, int attempt)
{
    const std::size_t slash = place.find_last_of("/\\");
    const std::string folder = slash == std::string::npos ? "" : place.substr(0, slash + 1);
    return folder + "~stl" + std::to_string(process) + "-" + std::to_string(attempt) + ".tmp";
}

bool IsPartialFileName(const std::string& name)
{
    const std::string head = "~stl", tail = ".tmp";
    if (name.size() <= head.size() + tail.size() || name.compare(0, head.size(), head) != 0 ||
        name.compare(name.size() - tail.size(), tail.size(), tail) != 0)
        return false;
    const std::string middle = name.substr(head.size(), name.size() - head.size() - tail.size());
    const std::size_t dash = middle.find('-');
    if (dash == 0 || dash == std::string::npos || dash > 9 || dash + 1 == middle.size()) return false;
    for (std::size_t k = 0; k < middle.size(); ++k)
        if (k != dash && !std::isdigit(static_cast<unsigned char>(middle[k]))) return false;
    return true;
}

std::string Utf8Of(const std::filesystem::path& path)
{
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

void RemoveStalePartials(const std::string& folder)
{
    std::error_code error;
    const std::filesystem::path where = PathOf(folder.empty() ? "." : folder);
    for (std::filesystem::directory_iterator it(where, error), end; !error && it != end; it.increment(error))
        if (IsPartialFileName(Utf8Of(it->path().filename()))) RemoveIfUnheld(Utf8Of(it->path()), false);
}

}  // namespace stumpline
