#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

// A new file written beside its target that takes the target's place only once every byte is
// written and the file is closed; until then, and whatever fails, the old target stays as it was.
struct PartialFile {
    intptr_t Handle = -1;  // the platform's handle of the new file; -1 when none is open
    std::string Path;      // the new file beside the target
    std::string Target;
};

// Creates a new, empty file in the target's folder. False when none can be created.
bool CreatePartialFile(const std::string& target, PartialFile& file);

// Appends the bytes; false unless all of them were written.
bool WritePartialFile(PartialFile& file, const void* data, std::size_t size);

// Closes the new file and puts it in the target's place. On any failure the new file is removed,
// the target is left as it was, and the result is false.
bool CommitPartialFile(PartialFile& file);

// Closes and removes the new file; the target is not touched.
void DiscardPartialFile(PartialFile& file);

// The name of the new file made beside the target on the given attempt.
std::string PartialFileName(const std::string& target, long process, int attempt);
