#include "BallByBallFiles.h"

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "TestMatches.h"
#include "Win32Harness.h"

namespace {

nlohmann::json TheFinal()
{
    std::ifstream file(SampleFile("matches/superover-1144530.json"), std::ios::binary);
    return nlohmann::json::parse(std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()));
}

std::string Written(const nlohmann::json& match, const std::string& name)
{
    const std::string path = TestFolder() + "\\" + name;
    std::ofstream(path, std::ios::binary | std::ios::trunc) << match.dump(1);
    return path;
}

}  // namespace

std::string FinalNamed(const std::string& event)
{
    nlohmann::json match = TheFinal();
    match["info"]["event"]["name"] = event;
    return Written(match, "named-final.json");
}

std::string FinalWithThreeSuperOvers()
{
    nlohmann::json match = TheFinal();
    nlohmann::json& innings = match["innings"];
    const nlohmann::json superOver[] = {innings[2], innings[3]};
    for (int again = 0; again < 2; ++again)
        for (const nlohmann::json& side : superOver) innings.push_back(side);
    return Written(match, "three-super-overs.json");
}
