#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "Request.h"
#include "ZipArchive.h"

// The matches of a batch's inputs in their order, held compactly: a match file as its task, an
// archive's matches as the archive's directory entries, each made into its task when it is taken.
// A list of Cricsheet's 20,000 matches holds their entries and no more.
class MatchList {
public:
    void Add(Task task);
    // The archive's members, all of them matches; their tasks share the archive's name and reader.
    void AddArchive(std::shared_ptr<const std::string> path, std::shared_ptr<const stumpline::ZipArchive> zip,
                    std::vector<stumpline::ArchiveMember> members);

    std::size_t Size() const { return size_; }
    bool Empty() const { return size_ == 0; }
    // The k-th match's task, 0-based, k < Size().
    Task At(std::size_t k) const;

private:
    // A run of matches: one match file, or an archive's matches.
    struct Run {
        std::size_t First = 0;  // the place of its first match in the list
        Task File;              // a match file, when Members is empty
        std::shared_ptr<const std::string> Path;
        std::shared_ptr<const stumpline::ZipArchive> Zip;
        std::vector<stumpline::ArchiveMember> Members;
    };
    std::vector<Run> runs_;
    std::size_t size_ = 0;
};
