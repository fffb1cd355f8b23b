#pragma once

class TLamp;
class TMYStatusBar;

// How the status bar reads to a screen reader. The bar draws its panels itself, so Qt
// alone would show it as an empty bar; here it is a status bar whose children say, in
// order: the port lamp, the activity lamp, the message panel ("Information: Com Is
// Error"), then the note and the progress bar on it. Each child says what it shows.

// Makes Qt's accessibility use the interfaces below; once, before the first bar is built.
void installStatusAccessibility();

// Tells a listening screen reader that what a lamp or a panel says has changed.
void announceLampChange(TLamp *lamp);
void announcePanelChange(TMYStatusBar *bar, int index);
