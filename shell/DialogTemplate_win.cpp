#include "DialogTemplate_win.h"

namespace {

constexpr WORD ButtonClass = 0x0080;
constexpr WORD StaticClass = 0x0082;

}  // namespace

DialogTemplate::DialogTemplate(std::string_view title, short width, short height)
{
    AddDword(WS_POPUP | WS_CAPTION | DS_MODALFRAME | DS_SETFONT | DS_CENTER);
    AddDword(0);  // extended style
    countAt_ = words_.size();
    AddWord(0);  // controls, counted as they are added
    AddWord(0);  // x and y: DS_CENTER places the box
    AddWord(0);
    AddWord(static_cast<WORD>(width));
    AddWord(static_cast<WORD>(height));
    AddWord(0);  // no menu
    AddWord(0);  // the standard dialog class
    AddText(title);
    AddWord(8);
    AddText("MS Sans Serif");
}

void DialogTemplate::AddLabel(int id, std::string_view text, short x, short y, short width, short height)
{
    AddControl(WS_CHILD | WS_VISIBLE | SS_CENTER, id, StaticClass, text, x, y, width, height);
}

void DialogTemplate::AddIcon(int id, std::string_view resourceName, short x, short y, short width, short height)
{
    AddControl(WS_CHILD | WS_VISIBLE | SS_ICON, id, StaticClass, resourceName, x, y, width, height);
}

void DialogTemplate::AddDefaultButton(int id, std::string_view text, short x, short y, short width, short height)
{
    AddControl(WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, id, ButtonClass, text, x, y, width, height);
}

const DLGTEMPLATE* DialogTemplate::Get() const
{
    return reinterpret_cast<const DLGTEMPLATE*>(words_.data());
}

void DialogTemplate::AddControl(DWORD style, int id, WORD windowClass, std::string_view text, short x, short y,
                                short width, short height)
{
    AlignToDword();
    AddDword(style);
    AddDword(0);  // extended style
    AddWord(static_cast<WORD>(x));
    AddWord(static_cast<WORD>(y));
    AddWord(static_cast<WORD>(width));
    AddWord(static_cast<WORD>(height));
    AddWord(static_cast<WORD>(id));
    AddWord(0xFFFF);
    AddWord(windowClass);
    AddText(text);
    AddWord(0);  // no creation data
    ++words_[countAt_];
}

void DialogTemplate::AddWord(WORD value)
{
    words_.push_back(value);
}

void DialogTemplate::AddDword(DWORD value)
{
    AddWord(LOWORD(value));
    AddWord(HIWORD(value));
}

// Template texts are UTF-16; the program's texts are Windows-1252.
void DialogTemplate::AddText(std::string_view text)
{
    int length = static_cast<int>(text.size());
    int units = MultiByteToWideChar(1252, 0, text.data(), length, nullptr, 0);
    std::vector<wchar_t> wide(static_cast<std::size_t>(units));
    MultiByteToWideChar(1252, 0, text.data(), length, wide.data(), units);
    for (wchar_t unit : wide) AddWord(static_cast<WORD>(unit));
    AddWord(0);
}

// The template's words start DWORD-aligned (vector storage), so an even count is aligned.
void DialogTemplate::AlignToDword()
{
    if (words_.size() % 2 != 0) AddWord(0);
}
