#include "XlsFormats.h"

namespace stumpline {

namespace {

constexpr std::string_view Formats[XlsFormatCount] = {
    R"(General)",
    R"(0)",
    R"(0.00)",
    R"(#,##0)",
    R"(#,##0.00)",
    R"(#,##0\ "$";\-#,##0\ "$")",
    R"(#,##0\ "$";[Red]\-#,##0\ "$")",
    R"(#,##0.00\ "$";\-#,##0.00\ "$")",
    R"(#,##0.00\ "$";[Red]\-#,##0.00\ "$")",
    R"(0%)",
    R"(0.00%)",
    R"(0.00E+00)",
    R"(yyyy-mm-dd)",
    R"(dd/\ mmm\ yy)",
    R"(dd/\ mmm)",
    R"(mmm\ yy)",
    R"(h:mm\ AM/PM)",
    R"(h:mm:ss\ AM/PM)",
    R"(hh:mm)",
    R"(hh:mm:ss)",
    R"(dd/mm/yy\ hh:mm)",
    R"(##0.0E+0)",
    R"(mm:ss)",
    R"(@)",
};

}  // namespace

std::string_view XlsFormatText(int index)
{
    if (index < 0 || index >= XlsFormatCount) return {};
    return Formats[index];
}

}  // namespace stumpline
