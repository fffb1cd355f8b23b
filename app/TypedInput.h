#pragma once

#include <QString>

class QKeyEvent;

// How the window turns key presses and edits into what the input rules judge.

// The characters a key press types into an edit, as the key filter sees them: empty for
// keys that type nothing and move or delete instead (arrows, Home, End, Delete, Tab,
// Backtab, with or without Shift); Ctrl with a letter types that letter's control code
// (Ctrl+V is 0x16), as it does on a terminal, so that editing shortcuts count as control
// characters.
QString typedCharacters(const QKeyEvent &key);

// A key-filtered edit changed from `before` to `after` (cursor at `cursor` in `after`)
// without passing the key filter: a paste from the context menu, a drop, an input
// method. Keeps of the inserted run only the characters the key filter lets through, as
// if they had been typed one by one, and moves `cursor` to the end of what was kept.
QString keepFilteredInsert(const QString &before, const QString &after, int &cursor);
