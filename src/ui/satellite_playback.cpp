#include "ui/main_window.h"

void MainWindow::SatControl() {}

void MainWindow::tmrSat_Timer() {}

void MainWindow::btnPlay_Click() {}

void MainWindow::btnPause_Click() {}

void MainWindow::btnReverse_Click() {}

void MainWindow::btnAdvance_Click() {}

