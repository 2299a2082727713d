// Linked into every test program that draws with cairo: cairo and fontconfig keep their font
// caches until told to let them go, which the leak checker would otherwise report.
#include <gtest/gtest.h>

#include <cairo.h>
#include <fontconfig/fontconfig.h>

namespace {

class FontCaches : public testing::Environment {
public:
    void TearDown() override
    {
        cairo_debug_reset_static_data();
        FcFini();
    }
};

testing::Environment* const Caches = testing::AddGlobalTestEnvironment(new FontCaches);

}  // namespace
