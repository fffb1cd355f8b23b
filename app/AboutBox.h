#pragma once

class QWidget;

// The About box: the program's version and the Qt it runs on.
void showAbout(QWidget *parent);
