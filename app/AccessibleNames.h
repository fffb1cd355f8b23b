#pragma once

class QWidget;

// Names for a screen reader the controls that the window makes in code rather than in its
// form (the form names its own): the port selector's text box, which takes the keyboard
// for the selector and so must answer to the selector's name, and the Tools button.
// Run once the window has all its controls.
void nameForAccessibility(QWidget &window);
