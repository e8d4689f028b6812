/*
 * Brings the menu marks and orbit sliders to a demonstration's starting state, leaving the
 * finished drawing to the caller.
 */
#include "demos/demo_setup.h"

#include "ui/main_window.h"

#include <QAction>
#include <QLineEdit>
#include <QScrollBar>

void startDemoOrbit(MainWindow& w, QAction* item, const DemoOrbit& orbit,
                    const QString& inclinationText) {
    for (QAction* a : {w.mnES2, w.mnSunSynch, w.mnGeo, w.mnMoly})
        a->setChecked(a == item);
    SimulationState& s = w.state();
    s.RedrawEnabled = 0;
    w.sclZoom->setValue(orbit.zoom);
    w.sclIncl->setValue(orbit.incl);
    // Must follow the slider, whose handler writes this box: in the other order the slider's 63
    // would replace a text of 63.4.
    if (!inclinationText.isEmpty()) w.txtIncl->setText(inclinationText);
    w.sclRot->setValue(orbit.raan);
    w.sclView->setValue(orbit.view);
    w.sclPeri->setValue(orbit.peri);
    w.sclApo->setValue(orbit.apo);
    s.RedrawEnabled = 1;
}
