#include "ui/main_window.h"

void MainWindow::Demo31() {}

void MainWindow::Demo32() {}

void MainWindow::tmrTime_Timer() {}

void MainWindow::sclRange_Change() {}

void MainWindow::mnTimeStandards_Click() {}

