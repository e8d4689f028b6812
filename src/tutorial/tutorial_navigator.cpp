#include "ui/main_window.h"

void MainWindow::btnNext2_Click() {}

void MainWindow::btnBack2_Click() {}

void MainWindow::lblReturnToTutorial_Click() {}

