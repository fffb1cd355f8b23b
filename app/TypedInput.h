#pragma once

#include <QString>

class QKeyEvent;

// How the window turns key presses and edits into what the input rules judge.

// The characters a key press types into an edit, as the key filter sees them: empty for
// keys that type nothing and move or delete instead (arrows, Home, End, Delete, Tab,
// Backtab, with or without Shift); Ctrl with a letter types that letter's control code
// (Ctrl+V is 0x16), as it does on a terminal.
QString typedCharacters(const QKeyEvent &key);

// True for a key press that is one of the platform's editing shortcuts of a line edit
// (select all, copy, cut, paste, undo, redo, and moving and deleting by word or to the
// end of the line): a command to the edit, not a character typed into it.
bool isEditingShortcut(const QKeyEvent &key);

// A key-filtered edit changed from `before` to `after` (cursor at `cursor` in `after`,
// just after what arrived) without passing the key filter: a paste, a drop, an input
// method. Keeps of the inserted run only the characters the key filter lets through, as
// if they had been typed one by one over whatever they replaced, and moves `cursor` to
// the end of what was kept.
QString keepFilteredInsert(const QString &before, const QString &after, int &cursor);
