#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

namespace stumpline {

// How writing an output file went wrong, by the step that failed.
enum class OutputFailure {
    None,
    Refused,  // the target is one the user may not write
    Create,   // no new file could be made beside the target, or a device could not be opened
    Write,    // a byte did not reach the file, or the flush or close before it is put in place failed
    Replace,  // the finished file could not take the target's place
};

// The one way every writer (workbook, PDF, PNG, JSON) puts a file on disk. A regular target is
// written as a new file beside it, which takes the target's place, with the old file's
// permissions, only once every byte is written, flushed and closed; until then, and whatever
// fails, the old file stays as it was. A target that is a device or a FIFO is written into
// directly, and a symbolic link keeps pointing where it did while the file it names is replaced.
// The new file is removed unless Commit put it in place, at the latest when the object ends.
//
//     OutputFile out;
//     if (!out.Open(path) || !out.Write(bytes.data(), bytes.size()) || !out.Commit())
//         report(out.FailureText());
class OutputFile {
public:
    OutputFile() = default;
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;
    OutputFile(OutputFile&& other) noexcept;
    OutputFile& operator=(OutputFile&& other) noexcept;
    ~OutputFile();

    // Starts a new output for `target`, dropping any unfinished one. False when the target is
    // refused or nothing can be written for it.
    bool Open(const std::string& target);

    // Appends the bytes; false unless all of them were written.
    bool Write(const void* data, std::size_t size);

    // Flushes and closes the output and puts it in the target's place. False, with the target
    // left as it was and the new file removed, when any of it fails.
    bool Commit();

    // Closes and removes an unfinished output; the target is not touched.
    void Discard();

    bool IsOpen() const { return handle_ != -1; }
    const std::string& Target() const { return target_; }
    // The new file beside the target while it is written; empty when none is.
    const std::string& PartialPath() const { return partial_; }
    OutputFailure Failure() const { return failure_; }
    // The system's words for the failure, as "No space left on device".
    std::string Reason() const;
    // "Cannot write TARGET: REASON." for a failure; empty when nothing failed.
    std::string FailureText() const;

private:
    bool Fail(OutputFailure failure, int error);
    void Close();
    bool PutInPlace();

    intptr_t handle_ = -1;   // the platform's handle of the file being written; -1 when none
    std::string target_;     // as the caller named it
    std::string place_;      // the file that is replaced: the target with its links followed
    std::string partial_;    // the new file beside the place; empty when writing into a device
    bool keepMode_ = false;  // the place existed: the new file takes its permissions
    uint32_t mode_ = 0;
    OutputFailure failure_ = OutputFailure::None;
    int error_ = 0;  // the system's error number of the failure
};

// True when both paths name one existing file (the same file system object, whatever its names),
// so writing the one would destroy the other.
bool SameFile(const std::string& first, const std::string& second);

// The name of the new file made beside `place` on the given attempt.
std::string PartialFileName(const std::string& place, long process, int attempt);

// Whether a file name (no folder) is one PartialFileName gives.
bool IsPartialFileName(const std::string& name);

// Our paths are UTF-8 on every system; on Windows the library takes a narrow name's bytes for
// letters one by one (Łódź as "Å\u0081Ã³dÅº"), so a path is made and read through these.
std::filesystem::path PathOf(const std::string& utf8);
// The path's UTF-8, as PathOf takes it.
std::string Utf8Of(const std::filesystem::path& path);

}  // namespace stumpline
