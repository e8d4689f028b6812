#include "ui/main_window.h"

void MainWindow::HideTutorialControls() {}

void MainWindow::BarePlanetD() {}

