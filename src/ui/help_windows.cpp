#include "ui/main_window.h"

void MainWindow::mnUserGuide_Click() {}

void MainWindow::mnAbout_Click() {}

