#pragma once
// Where a window opens: in the middle of the screen.

class QWidget;

// Moves the window so that its middle is the middle of the available area of
// its screen (the primary screen when it has none yet).
void centreOnScreen(QWidget &window);
