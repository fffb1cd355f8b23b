#pragma once

class QWidget;

// Makes the captions under `root` show whole when the font is wider than the one their
// stored places were measured with. A label or check box first grows to the right into
// free room (never past its parent's edge, never under a control beside it); a caption
// that still does not fit, and one on a button or in the port selector, is set in a
// slightly condensed font. Places never move.
void fitCaptions(QWidget *root);
