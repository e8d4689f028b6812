#include "ui/main_window.h"

void MainWindow::ResetOrbit() {}

void MainWindow::mnMercury_Click() {}

void MainWindow::mnVenus_Click() {}

void MainWindow::mnEarth_Click() {}

void MainWindow::mnMars_Click() {}

void MainWindow::mnJupiter_Click() {}

void MainWindow::SelectPlanet(int) {}
