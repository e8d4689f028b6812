#include "ui/main_window.h"

void MainWindow::sclPeri_Change() {}

void MainWindow::sclApo_Change() {}

void MainWindow::sclPeriE_Change() {}

void MainWindow::sclE_Change() {}

void MainWindow::sclSMajAxis_Change() {}

void MainWindow::sclSMinAxis_Change() {}

void MainWindow::sclIncl_Change() {}

void MainWindow::sclRot_Change() {}

void MainWindow::sclARGP_Change() {}

void MainWindow::sclView_Change() {}

void MainWindow::sclZoom_Change() {}

void MainWindow::sclLR_Change() {}

void MainWindow::sclUD_Change() {}

void MainWindow::btnApsisCalculate_Click() {}

void MainWindow::btnECalculate_Click() {}

void MainWindow::btnAxisCalculate_Click() {}

