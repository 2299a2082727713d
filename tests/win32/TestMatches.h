#pragma once
#include <string>

// Match files the tests open, written into the test folder. Their paths are Windows paths.

// Innings 1 needs two detail pages (11 batsmen and 11 bowlers), innings 2 one: three pages in
// the detail view, one in the summary view.
std::string ThreePageMatchFile();

// A well-formed Palm database whose creator is not the scoring application's.
std::string ForeignDatabaseFile();

// The three-page match with bytes after its last record, which the reader warns about.
std::string PaddedMatchFile();

// A bundled sample match, from the samples folder the build names.
std::string SampleFile(const std::string& name);
