#pragma once
#include <windows.h>

#include <string_view>
#include <vector>

// A dialog template built in memory: a modal, centred box in the 8-point MS Sans Serif dialog
// font, with labels, icon pictures and push buttons placed in dialog units.
class DialogTemplate {
public:
    DialogTemplate(std::string_view title, short width, short height);

    void AddLabel(int id, std::string_view text, short x, short y, short width, short height);
    // The picture shows the icon resource of that name from the dialog's module.
    void AddIcon(int id, std::string_view resourceName, short x, short y, short width, short height);
    void AddDefaultButton(int id, std::string_view text, short x, short y, short width, short height);

    const DLGTEMPLATE* Get() const;

private:
    void AddControl(DWORD style, int id, WORD windowClass, std::string_view text, short x, short y, short width,
                    short height);
    void AddWord(WORD value);
    void AddDword(DWORD value);
    void AddText(std::string_view text);
    void AlignToDword();

    std::vector<WORD> words_;
    std::size_t countAt_;
};
