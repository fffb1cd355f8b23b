#pragma once

#include <QSize>

class QLabel;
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

// The size a label of plain text on one line needs, exactly as QLabel::sizeHint() gives
// it, worked out with one text layout where QLabel makes three. Fitting the captions uses
// it; it is invalid for a label with rich text, word wrap, a buddy, a picture or
// selectable text, for which fitting asks the label itself.
QSize captionSizeHint(const QLabel *label);

// The same for an edit that is made for a few characters (the password's four digits):
// condenses its font until `widest` shows whole in it.
void fitEditText(QLineEdit *edit, const QString &widest);
