#include "WindowPicture.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "Win32Harness.h"

Picture CaptureClientArea(HWND source)
{
    PumpMessages();
    RECT client = {};
    GetClientRect(source, &client);
    Picture picture;
    picture.Width = client.right;
    picture.Height = client.bottom;
    HDC window = GetDC(source);
    HDC memory = CreateCompatibleDC(window);
    HBITMAP bitmap = CreateCompatibleBitmap(window, picture.Width, picture.Height);
    HGDIOBJ previous = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, picture.Width, picture.Height, window, 0, 0, SRCCOPY);
    SelectObject(memory, previous);

    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = picture.Width;
    info.bmiHeader.biHeight = -picture.Height;  // top row first
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    std::vector<uint8_t> bgra(static_cast<std::size_t>(picture.Width * picture.Height * 4));
    GetDIBits(memory, bitmap, 0, static_cast<UINT>(picture.Height), bgra.data(), &info, DIB_RGB_COLORS);
    for (std::size_t i = 0; i < bgra.size(); i += 4) picture.Pixels.push_back({bgra[i + 2], bgra[i + 1], bgra[i]});

    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(source, window);
    return picture;
}

std::string ScreenshotFolder()
{
    const char* folder = std::getenv("STUMPLINE_SCREENSHOTS");
    return folder ? folder : "";
}

bool SaveScreenshot(const Picture& picture, const std::string& name)
{
    if (ScreenshotFolder().empty()) return false;
    std::string windowsFolder = WindowsPath(ScreenshotFolder());
    CreateDirectoryA(windowsFolder.c_str(), nullptr);
    return WritePng(windowsFolder + "\\" + name, picture);
}
