// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's files without their dialogs: lessons and the orbit table go through the
// lesson controller, and the reason of a failure is the window's lastFileError.

#include "ui/lesson_controller.h"
#include "ui/main_window.h"

bool MainWindow::openLesson(const QString& fileName) {
    const bool ok = lessons_->openLesson(fileName);
    lastFileError_ = lessons_->lastError();
    return ok;
}

bool MainWindow::saveLesson(const QString& fileName) {
    const bool ok = lessons_->saveLesson(fileName);
    lastFileError_ = lessons_->lastError();
    return ok;
}

bool MainWindow::exportOrbitTable(const QString& fileName) {
    const bool ok = lessons_->exportOrbitTable(fileName);
    lastFileError_ = lessons_->lastError();
    return ok;
}
