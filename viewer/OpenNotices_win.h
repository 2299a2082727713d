#pragma once
#include <string>
#include <vector>

#include <stumpline/Notice.h>

// Shows what an open told the user: a message box for each notice, except the one that super
// overs were left out, which comes back (UTF-8) for the status bar.
std::string ShowOpenNotices(const std::vector<stumpline::Notice>& notices);
