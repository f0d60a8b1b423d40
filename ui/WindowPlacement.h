#pragma once
// Where the program's windows appear.

class QWidget;

// Moves the window so that its client area is centred on the screen it is on.
void CenterOnScreen(QWidget& window);
