#pragma once
#include <string>

// Match files the tests open, written into the test folder. Their paths are Windows paths.

// Innings 1 needs two detail pages (11 batsmen and 11 bowlers), innings 2 one: three pages in
// the detail view, one in the summary view.
std::string ThreePageMatchFile();

// Four innings: five pages in the detail view (innings 1 on two), two in the summary view. The
// scorer's name shows in every page's header, so a printed page tells whose test it came from.
std::string FivePageMatchFile(const std::string& scorer);

// A well-formed Palm database whose creator is not the scoring application's.
std::string ForeignDatabaseFile();

// The three-page match with bytes after its last record, which the reader warns about.
std::string PaddedMatchFile();

// A bundled sample match, from the samples folder the build names.
std::string SampleFile(const std::string& name);
