#pragma once

class QWidget;

// Shows a window in front and gives it the keyboard, as opening a window does on a desktop.
void present(QWidget *window);
