// The File menu: Save View As… (a picture of the orbit view or of the tutorial diagram, the
// only file the program ever writes, where the user chooses), Copy View and Quit; and two controls
// beside the orbit view: the energies link and the corner button.

#include "ui/main_window.h"
#include "ui/picture_box.h"
#include "ui/rich_text_pane.h"
#include "ui/view_file.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMenu>
#include <QMessageBox>
#include <QPixmap>
#include <QSignalBlocker>
#include <QStandardPaths>

namespace {

const QString kOrbitsFilter = QStringLiteral("Orbit view (*.png *.jpg *.jpeg *.bmp)");
const QString kDiagramFilter = QStringLiteral("Tutorial diagram (*.png *.jpg *.jpeg *.bmp)");

} // namespace

void MainWindow::buildFileMenu() {
    mnSaveViewAs = mnFile->addAction(QStringLiteral("Save View &As\u2026"));
    mnSaveViewAs->setObjectName(QStringLiteral("mnSaveViewAs"));
    // Set explicitly: the platform's SaveAs key is empty on a plain X session, so the entry
    // would have no key and show none.
    mnSaveViewAs->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_S));
    mnCopyView = mnFile->addAction(QStringLiteral("&Copy View"));
    mnCopyView->setObjectName(QStringLiteral("mnCopyView"));
    mnCopyView->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    mnFile->addSeparator();
    mnQuit = mnFile->addAction(QStringLiteral("&Quit"));
    mnQuit->setObjectName(QStringLiteral("mnQuit"));
    connect(mnSaveViewAs, &QAction::triggered, this, &MainWindow::mnSaveViewAs_Click);
    connect(mnCopyView, &QAction::triggered, this, &MainWindow::mnCopyView_Click);
    connect(mnQuit, &QAction::triggered, this, &MainWindow::mnQuit_Click);
}

QImage MainWindow::viewImage(SavedView view) const {
    // As shown, with the banner and the satellite marker, at the window's pixel density.
    PictureBox* box = view == SavedView::Diagram ? picDemo : picOrbits;
    return box->grab().toImage();
}

bool MainWindow::saveViewAs(const QString& fileName, SavedView view, QString* error) {
    QString reason;
    const bool saved = saveImageFile(viewImage(view), fileName, &reason);
    lastFileError_ = reason;
    if (error) *error = reason;
    return saved;
}

bool MainWindow::saveView(const QString& fileName) {
    return saveViewAs(fileName, SavedView::Orbits);
}

void MainWindow::mnSaveViewAs_Click() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    QString filter = kOrbitsFilter;
    const QString name = QFileDialog::getSaveFileName(
        this, QStringLiteral("Save View As"), QDir(folder).filePath(QStringLiteral("orbit.png")),
        kOrbitsFilter + QStringLiteral(";;") + kDiagramFilter, &filter);
    if (name.isEmpty()) return;
    const bool saved =
        filter == kDiagramFilter ? saveViewAs(name, SavedView::Diagram) : saveView(name);
    if (!saved) {
        // The name is as typed: plain text, never markup.
        QMessageBox box(QMessageBox::Warning, QStringLiteral("Save View As"), lastFileError_,
                        QMessageBox::Ok, this);
        box.setTextFormat(Qt::PlainText);
        box.exec();
    }
}

void MainWindow::mnCopyView_Click() {
    QGuiApplication::clipboard()->setImage(viewImage(SavedView::Orbits));
}

void MainWindow::mnQuit_Click() {
    close();
}

void MainWindow::lblOrbitalEnergy1_Click() {
    // The same note as View > Orbital Energy, which now shows its check mark.
    if (txtHelp->LoadFile(QStringLiteral("Energy.rtf"))) {
        const QSignalBlocker block(mnOrbitalEnergy);
        mnOrbitalEnergy->setChecked(true);
    }
}

void MainWindow::Command1_Click() {
    // Back to the centre at the present zoom.
    zoomTo(st_.ZoomFactor);
}
