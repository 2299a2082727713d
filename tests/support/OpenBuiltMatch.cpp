/*
 * Resets the shared test match, then loads the built one through a real file.
 */
#include "OpenBuiltMatch.h"

#include "TestMatch.h"

using namespace stumpline;

bool OpenBuiltMatch(const HandheldMatch& match, const std::string& path)
{
    FreshTestMatch();
    if (!SaveHandheldFile(path, WriteHandheldFile(match))) return false;
    return OpenTestMatch(path).Opened();
}
