#pragma once
#include <cairo.h>

#include <ostream>
#include <string>
#include <string_view>

#include <stumpline/MatchData.h>
#include <stumpline/PagePlan.h>

namespace stumpline {

// Every page of the planned view of the match as one PDF document: an A4 page each, a bookmark
// per innings at the first page that shows it, and the match's title, the view, the scorer and
// `creator` (the program that made it) in the document's properties.
cairo_status_t WritePdfDocument(const MatchData& match, const ViewPlan& plan, std::string_view creator,
                                std::ostream& out);
cairo_status_t WritePdfDocument(const MatchData& match, const ViewPlan& plan, std::string_view creator,
                                const std::string& path);

}  // namespace stumpline
