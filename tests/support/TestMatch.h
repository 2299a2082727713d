#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include <stumpline/MatchData.h>
#include <stumpline/Notice.h>
#include <stumpline/OpenMatchBytes.h>

// The match the running test builds or opens, and what its opens told the user.
stumpline::MatchData& TestMatch();
std::vector<stumpline::Notice>& TestNotices();

// A fresh match and no notices, as at the start of a test.
void FreshTestMatch();

// Opens the file (or the bytes read from it) as the viewer does: an opened match becomes the
// test's match, a refused one leaves it as it was; the open's notices are added to TestNotices().
stumpline::OpenResult OpenTestMatch(const std::string& path);
stumpline::OpenResult OpenTestMatchBytes(const std::string& path, const std::vector<uint8_t>& bytes);
