// Draws the program's icon and toolbar strip into the resources folder:
//   drawart <resources folder>
#include <cstdio>
#include <string>

#include "BitmapFiles.h"
#include "ToolbarArt.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: drawart <resources folder>\n");
        return 2;
    }
    std::string folder = argv[1];
    bool ok = WriteBitmapFile(folder + "/toolbar.bmp", DrawToolbarStrip()) &&
              WriteIconFile(folder + "/stumpline.ico", DrawProgramIcon(), Magenta);
    if (!ok) std::fprintf(stderr, "drawart: cannot write into %s\n", folder.c_str());
    return ok ? 0 : 1;
}
