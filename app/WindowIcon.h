#pragma once

#include <QIcon>

// The configurator's icon (the window's, and the About box's), from its pictures in the
// resources, one for each size drawn (16 and 32 pixels). A picture is decoded only when
// a size is asked for: an offscreen window never asks, and a window manager only for the
// sizes it shows. QIcon's own engine decodes every file it is given at once.
QIcon configuratorIcon();
