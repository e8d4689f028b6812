/*
 * Clears the ground before a tutorial shows its own controls: the timer stops, so the clock no
 * longer draws over the diagram, and both slider groups are hidden with their values kept.
 */
#include "render/reference_frame_diagrams.h"
#include "ui/main_window.h"
#include "ui/picture_box.h"

#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTimer>

void MainWindow::HideTutorialControls() {
    tmrTime->stop();
    for (QWidget* w : {static_cast<QWidget*>(sclViewD), static_cast<QWidget*>(txtViewD),
                       static_cast<QWidget*>(lblViewD), static_cast<QWidget*>(sclRange),
                       static_cast<QWidget*>(txtRange), static_cast<QWidget*>(lblRange)})
        w->setVisible(false);
}
