#pragma once

class QLineEdit;
class QString;
class QWidget;

// Makes the captions under `root` show whole when the font is wider than the one their
// stored places were measured with. A label or check box first grows to the right into
// free room (never past its parent's edge, never under a control beside it); a caption
// that still does not fit, and one on a button or in the port selector, is set in a
// slightly condensed font, and at last a little tighter. Places never move, and the
// pixel size stays the window's.
void fitCaptions(QWidget *root);

// The same for an edit that is made for a few characters (the password's four digits):
// condenses its font until `widest` shows whole in it.
void fitEditText(QLineEdit *edit, const QString &widest);
