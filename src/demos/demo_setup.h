#pragma once

#include <QString>

class MainWindow;
class QAction;

// The slider values a demonstration puts the orbit in: zoom (tenths), inclination, RAAN and
// view (degrees), periapsis and apoapsis (hundreds of km).
struct DemoOrbit {
    int zoom, incl, raan, view, peri, apo;
};

// What every demonstration does first: its menu entry marked and the other three cleared, then
// the sliders set row by row with the drawing held back (their handlers update the text boxes;
// the zoom handler still redraws). A non-empty inclinationText goes into the inclination box
// after its slider (for values the slider cannot hold, such as 63.4).
void startDemoOrbit(MainWindow& w, QAction* item, const DemoOrbit& orbit,
                    const QString& inclinationText = QString());
