#include "ui/main_window.h"

void MainWindow::RedrawOrbitView() {}

void MainWindow::DrawOrbit() {}

void MainWindow::RotatingPlanet() {}

void MainWindow::DrawPlanet() {}

void MainWindow::BarePlanet() {}

void MainWindow::PrintValues() {}

void MainWindow::ResetOutputLabels() {}

void MainWindow::mnViewSatellite_Click() {}

void MainWindow::mnOrbitalEnergy_Click() {}

