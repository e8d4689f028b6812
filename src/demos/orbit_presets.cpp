#include "ui/main_window.h"

void MainWindow::mnGeo_Click() {}

void MainWindow::mnMoly_Click() {}

