#pragma once

#include <QString>

class QWidget;

// The About box: the program's version, the Qt it runs on, and whether the journal is as
// it was written (records/JournalChain.h), in one line.
void showAbout(QWidget *parent);

// What the box says, as rich text.
QString aboutText();
