#include "ui/main_window.h"

void MainWindow::mnSunSynch_Click() {}

void MainWindow::tmrSunSynch_Timer() {}

