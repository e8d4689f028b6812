#include "ui/main_window.h"

void MainWindow::mnSatelliteTracking_Click() {}

void MainWindow::sclViewD_Change() {}

void MainWindow::Demo0() {}

void MainWindow::Demo1() {}

void MainWindow::Demo2() {}

