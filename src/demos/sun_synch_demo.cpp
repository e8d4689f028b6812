// The sun-synchronous demonstration: the sun-centred scene of the Earth–Sun demonstration with
// a circular 800 km orbit at 98°, whose node turns with the planet's path angle (360° a year),
// so that the orbit keeps its face to the sun.

#include "model/number_text.h"
#include "ui/link_label.h"
#include "ui/main_window.h"
#include "ui/rich_text_pane.h"

#include <QAction>
#include <QLabel>
#include <QScrollBar>
#include <QTimer>

#include <cmath>

void MainWindow::mnSunSynch_Click() {
    if (mnSunSynch->isChecked()) {
        mnSunSynch->setChecked(false);
        ResetOrbit();
        btnPlay_Click();
        return;
    }
    st_.DisplayMode = QStringLiteral("SunSynch");
    mnSunSynch->setChecked(true);
    mnES2->setChecked(false);
    mnGeo->setChecked(false);
    mnMoly->setChecked(false);
    st_.RedrawEnabled = 0;
    st_.PeriapsisAlt = 800;
    st_.ApoapsisAlt = 800;
    sclZoom->setValue(10);
    sclIncl->setValue(98);
    sclRot->setValue(0);
    sclView->setValue(0);
    sclPeri->setValue(8);
    sclApo->setValue(8);
    st_.RedrawEnabled = 1;
    st_.SunDistance = 240;
    st_.PlanetOrbitAngleDeg = 0;
    tmrSunSynch->start();
    tmrES2->stop();
    tmrSat->stop();
    lblSat->hide();
    txtHelp->LoadFile(QStringLiteral("SunSynch.rtf"));
    ResetOutputLabels();
    lblReturnToTutorial->show();
    lblOutput[10]->setToolTip(QStringLiteral("Elapsed days in the orbit around the sun."));
    btnPlay_Click();
}

void MainWindow::tmrSunSynch_Timer() {
    st_.PlanetOrbitAngleDeg += 0.5;
    // Half-degree steps from whole or half degrees meet 360 exactly.
    if (st_.PlanetOrbitAngleDeg == 360) st_.PlanetOrbitAngleDeg = 0;
    lblOutput[10]->setText(QStringLiteral("Day = ") +
                           plainText(std::floor(st_.PlanetOrbitAngleDeg * 365.24 / 360)));
    PlanetPosition();
}
