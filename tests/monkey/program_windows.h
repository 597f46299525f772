#pragma once

#include <QList>
#include <QWidget>

// The program's four windows that exist now, shown or hidden.
QList<QWidget*> programWindows();

// The window the user is working in: the active one, else any shown one;
// none once the program has ended.
QWidget* frontWindow(int choice);
