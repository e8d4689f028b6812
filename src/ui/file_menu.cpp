// SPDX-License-Identifier: GPL-3.0-or-later
// The File menu: Save View As… (a picture of the orbit view or of the tutorial diagram, the
// only file the program ever writes, where the user chooses), Copy View and Quit; and two controls
// beside the orbit view: the energies link and the corner button.

#include "render/drawing_surface.h"
#include "ui/main_window.h"
#include "ui/orbit_overlay.h"
#include "ui/picture_box.h"
#include "ui/rich_text_pane.h"
#include "ui/view_file.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QSignalBlocker>
#include <QStandardPaths>

namespace {

const QString kDiagramFilter = QStringLiteral("Tutorial diagram (*.png *.jpg *.jpeg *.bmp)");
const QString kWindowFilter = QStringLiteral("Whole window (*.png *.jpg *.jpeg *.bmp)");

// The orbit view's choices of size: 800 × 600 times the scale.
QString orbitsFilter(int scale) {
    return QStringLiteral("Orbit view, %1 \u00d7 %2 (*.png *.jpg *.jpeg *.bmp)")
        .arg(800 * scale)
        .arg(600 * scale);
}

// The orbit view drawn afresh at `scale` device pixels per logical pixel, whatever the window's
// scale: 800 × 600 × scale pixels, with what the overlay draws, the satellite marker and the
// banner; the view is then drawn again at its own density.
QImage orbitViewAt(MainWindow& w, int scale) {
    DrawingSurface& surface = w.orbitsSurface();
    const qreal shown = surface.devicePixelRatio();
    surface.setDevicePixelRatio(scale);
    w.RedrawOrbitView();
    QImage image = surface.image().copy();
    image.setDevicePixelRatio(scale);
    {
        QPainter p(&image); // logical pixels of the view
        if (const auto* overlay = w.findChild<OrbitOverlay*>(QStringLiteral("orbitOverlay"));
            overlay && overlay->isVisible())
            overlay->paintLayers(p);
        const auto* view = w.findChild<PictureBox*>(QStringLiteral("picOrbits"));
        const double k = view ? view->displayScale() : 1;
        if (auto* marker = w.findChild<QLabel*>(QStringLiteral("lblSat"));
            marker && marker->isVisible()) {
            const QRectF r(marker->x() / k, marker->y() / k, marker->width() / k,
                           marker->height() / k);
            p.fillRect(r, marker->palette().color(QPalette::Window));
        }
        if (auto* banner = w.findChild<QLabel*>(QStringLiteral("lblPlanet"));
            banner && banner->isVisible()) {
            p.save();
            p.translate(banner->x() / k, banner->y() / k);
            p.scale(1 / k, 1 / k);
            banner->render(&p, QPoint(), QRegion(), QWidget::DrawChildren);
            p.restore();
        }
    }
    surface.setDevicePixelRatio(shown);
    w.RedrawOrbitView();
    return image;
}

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
    QString reason;
    const QImage image = orbitViewAt(*this, savedViewScale_);
    const bool saved = saveImageFile(image, fileName, &reason);
    lastFileError_ = saved ? QString() : reason;
    return saved;
}

void MainWindow::setSavedViewScale(int scale) {
    if (scale == 1 || scale == 2 || scale == 4) savedViewScale_ = scale;
}

void MainWindow::mnSaveViewAs_Click() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    QString filter = orbitsFilter(savedViewScale_);
    const QString name = QFileDialog::getSaveFileName(
        this, QStringLiteral("Save View As"), QDir(folder).filePath(QStringLiteral("orbit.png")),
        QStringList{orbitsFilter(1), orbitsFilter(2), orbitsFilter(4), kDiagramFilter,
                    kWindowFilter}
            .join(QStringLiteral(";;")),
        &filter);
    if (name.isEmpty()) return;
    for (int scale : {1, 2, 4})
        if (filter == orbitsFilter(scale)) setSavedViewScale(scale);
    bool saved = false;
    if (filter == kDiagramFilter) {
        saved = saveViewAs(name, SavedView::Diagram);
    } else if (filter == kWindowFilter) {
        QString reason;
        saved = saveImageFile(grab().toImage(), name, &reason);
        lastFileError_ = saved ? QString() : reason;
    } else {
        saved = saveView(name);
    }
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
