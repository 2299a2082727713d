#pragma once
#include <windows.h>

#include <span>

// What one moment (start, a successful open, a Close) does to a command's menu item and button.
enum class CommandState {
    Enabled,    // menu item enabled; button enabled
    Grayed,     // menu item grayed; button indeterminate and not enabled
    Kept,       // both left as they are
    ButtonOff,  // menu item left as it is; button indeterminate and not enabled
};

enum class Moment { Start, Open, Close };

// A row is a command, or gives the menu its shape: a separator, or the start and end of a pop-up
// whose items are the rows in between.
enum class MenuRow { Command, Separator, Popup, EndPopup };

struct ShellState;

using CommandAction = void (*)(ShellState& shell);

constexpr int NoButton = -1;

struct CommandRow {
    int Id = 0;
    const char* MenuText = nullptr;  // with its access key
    CommandState AtStart = CommandState::Grayed;
    CommandState AfterOpen = CommandState::Kept;
    CommandState AfterClose = CommandState::Kept;
    int ToolbarPlace = NoButton;  // counting separators, which stand in the places no button takes
    int Picture = 0;              // cell of the TOOLBAR strip
    CommandAction Action = nullptr;
    MenuRow Kind = MenuRow::Command;
};

// Every command of the menu bar and toolbar, the rows in menu order.
std::span<const CommandRow> CommandTable();

CommandState StateAfter(const CommandRow& row, Moment moment);

// The row of a command id; null for ids the table does not hold.
const CommandRow* FindCommand(int id);

// The toolbar's places, buttons and separators; the row of the button at a place, null for a separator.
int ToolbarPlaces();
const CommandRow* ButtonAt(int place);
