#pragma once

class QDialog;

// Closes whatever pop-up list a dialog leaves open when it finishes. Qt's own file dialog
// closes on Return pressed in its name completer's list and leaves that list on screen,
// over the main window, where the next click only dismisses it.
void closePopupsWhenFinished(QDialog &dialog);
