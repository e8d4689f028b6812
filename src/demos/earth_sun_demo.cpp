#include "ui/main_window.h"

void MainWindow::mnES2_Click() {}

void MainWindow::tmrES2_Timer() {}

void MainWindow::PlanetPosition() {}

void MainWindow::PlanetStep(int) {}
