// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main_window.h"
#include "demos/demos.h"
#include "tutorial/tutorials.h"
#include "ui/accessible_tree.h"
#include "ui/app_settings.h"
#include "ui/design_units.h"
#include "ui/ground_track.h"
#include "ui/lesson_controller.h"
#include "ui/playback.h"

#include "ui/icons.h"
#include "ui/kepler_views.h"
#include "ui/link_label.h"
#include "ui/marker_label.h"
#include "ui/picture_box.h"
#include "ui/readout_label.h"
#include "ui/rich_text_pane.h"
#include "ui/whole_text.h"

#include <QAction>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTimer>
#include <QToolButton>

#include <vector>

namespace {

// Builds the main window: controls at fixed places given in twips, menus, timers, and the
// connections from them to the window's handler methods. The constructor runs these stages in
// order, because later ones use the pointers that earlier ones fill, and it connects the handlers
// before Form_Load runs. Drawing goes to one of two picture boxes, picked by drawTarget() from the
// window's state. Activation, or a first show without it, leads to Form_Activate, and closing
// saves the window's frame and scale before Form_Unload.
void setTextColour(QWidget* w, QColor c) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, c);
    w->setPalette(p);
}

// Places are in the client area's twips, not relative to the white box, so buildControls has to
// shift them before use. The array index, not the place on screen, identifies a readout: entry 4,
// the eccentricity, stands in the row above entries 2 and 3. The readouts share one height, 210
// twips, so none is stored here.
struct OutputLabel {
    const char* caption;
    int left, top, width; // twips; the width reaches to the next label of the row
    const char* toolTip;
};

// The readout array lblOutput(0 … 16).
const OutputLabel kOutputLabels[17] = {
    {"Period", 9960, 11040, 2850,
     "The time required for the satellite to make one full orbit of the planet."},
    {"Eclipse", 12810, 11040, 3000,
     "The portion of the orbit that the satellite is in the planet's shadow."},
    {"Semi-Minor Axis", 15810, 11280, 2520, "Half of the width of the orbit."},
    {"Semi-Major Axis", 15810, 11520, 2520, "Half of the length of the orbit."},
    {"Eccentricity", 15810, 11040, 2520,
     "How far the orbit is drawn out from a circle: 0 is a circle, and values towards 1 give ever "
     "longer, thinner ellipses."},
    {"Perigee", 9960, 11520, 2850, "The point of the orbit closest to the planet."},
    {"Apogee", 12810, 11520, 3000, "The point of the orbit farthest from the planet."},
    {"RAAN", 9960, 11280, 2850,
     "The angle measured east along the equator from the vernal equinox to the ascending node, the "
     "point where the satellite crosses the equator going from south to north."},
    {"ARGP", 12810, 11280, 3000,
     "The angle in the orbit plane from the ascending node to the periapsis, in the direction of "
     "motion."},
    {"Velocity", 15810, 10260, 2520, "The speed of the satellite in the direction of the orbit."},
    {"True Anomaly", 9960, 10260, 2850,
     "The angle between the periapsis and the current position of the satellite."},
    {"Altitude", 12810, 10260, 3000,
     "The distance between the surface of the planet and the current position of the satellite."},
    {"RA", 9960, 10500, 1650,
     "The satellite's own angle measured east along the celestial equator from the vernal "
     "equinox."},
    {"Dec", 11610, 10500, 1650,
     "Declination: the angle of the satellite north or south of the planet's equator, as seen "
     "from the planet's centre."},
    {"GMT", 16560, 10500, 1770, " The time at the prime meridian, running through Greenwich, UK."},
    {"Lon", 13260, 10500, 1650,
     "The angle going east, between the prime meridian and the current position of the satellite."},
    {"Lat", 14910, 10500, 1650,
     "The angle going north, between the equator and the current position of the satellite."},
};

} // namespace

// The order of the calls matters. The controls come first, since the later stages work on them,
// and buildMenus comes before any use of addMenu, which needs the Help menu to exist. A new stage
// belongs after the ones whose widgets or actions it touches.
MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("Vantor"));
    setWindowTitle(QStringLiteral("Vantor"));
    setWindowIcon(vantorIcon());
    buildControls();
    accessibleTree::groupControls(*this);
    setUpTypedValues();
    buildMenus();
    buildOrbitMenu();
    buildFileMenu();
    setUpControllers();
    setUpKeyboardAccess();
    accessibleTree::setUpMainWindow(*this);
    connectHandlers();
    setUpWindowScaling();
    // Comes after the menu-building calls above, so that the entries they add are already in
    // place.
    completeMenuMnemonics();
    // The handlers are connected by now, so a slider value that changes from here on reaches its
    // handler, which was not so for the initial values set in buildControls.
    Form_Load();
    // Created last because the lesson controller works the window through its finished controls
    // and menus, looking them up by name.
    lessons_ = new LessonController(this);
}

MainWindow::~MainWindow() = default;

DrawingSurface& MainWindow::orbitsSurface() {
    return picOrbits->surface();
}
DrawingSurface& MainWindow::demoSurface() {
    return picDemo->surface();
}
// Any target other than picDemo falls back to the orbit view, so there is always a surface to draw
// on.
DrawingSurface& MainWindow::drawTarget() {
    return st_.DrawTarget == DrawSurfaceId::picDemo ? demoSurface() : orbitsSurface();
}

// Creates the widgets and gives each its object name, by which other code can find it; renaming
// one breaks such lookups. Siblings created later lie above earlier ones, so the order of creation
// also decides what covers what. Nothing is connected to a handler yet, so setting initial values
// here runs none of them.
void MainWindow::buildControls() {
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    // A plain child widget paints no background of its own unless this is on; without it the grey
    // set below would not be filled in.
    client->setAutoFillBackground(true);
    QPalette pal = client->palette();
    pal.setColor(QPalette::Window, QColor(224, 224, 224));
    client->setPalette(pal);
    client->setFont(calibri(9));
    setCentralWidget(client);

    // A readout of the Orbit Parameters group is a ReadoutLabel, opaque on the group's white.
    auto label = [](QWidget* parent, const char* name, const QString& caption, QRect r,
                    const char* tip = nullptr, Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop,
                    bool readout = false) {
        QLabel* l = readout ? new ReadoutLabel(QString(), parent) : new QLabel(parent);
        l->setTextFormat(Qt::PlainText); // a readout may echo what was typed into a box
        l->setText(caption);
        l->setObjectName(QString::fromLatin1(name));
        l->setGeometry(r);
        l->setAlignment(align);
        if (tip) l->setToolTip(QString::fromUtf8(tip));
        return l;
    };
    auto bar = [](QWidget* parent, const char* name, Qt::Orientation o, QRect r, int min, int max,
                  int large, int value) {
        auto* b = new QScrollBar(o, parent);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(r);
        // The range has to be set before the value, because a scroll bar clamps its value to the
        // current range. A new bar runs from 0 to 99, so a larger or negative initial value set
        // first would be cut and stay cut.
        b->setRange(min, max);
        b->setSingleStep(1);
        b->setPageStep(large);
        b->setValue(value);
        // Change events come at the end of a drag, once per arrow or trough click.
        b->setTracking(false);
        return b;
    };
    auto text = [](QWidget* parent, const char* name, QRect r, const char* initial) {
        auto* t = new QLineEdit(QString::fromLatin1(initial), parent);
        t->setObjectName(QString::fromLatin1(name));
        t->setGeometry(r);
        return t;
    };
    auto pictureButton = [](QWidget* parent, const char* name, QRect r, const QIcon& icon) {
        auto* b = new QToolButton(parent);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(r);
        b->setIcon(icon);
        // Leaves three pixels on each side of the icon for the button's border. At 15 twips to the
        // pixel, a button of 330 twips is 22 pixels wide and gets a 16 pixel icon; a height of 270
        // twips, 18 pixels, leaves 12.
        b->setIconSize(r.size() - QSize(6, 6));
        return b;
    };
    auto button = [](QWidget* parent, const char* name, const QString& caption, QRect r) {
        auto* b = new QPushButton(caption, parent);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(r);
        b->setAutoDefault(false);
        return b;
    };
    auto frame = [](QWidget* parent, const char* name, QRect r, bool whiteFill) {
        auto* f = new QFrame(parent);
        f->setObjectName(QString::fromLatin1(name));
        f->setGeometry(r);
        f->setFrameShape(QFrame::Box);
        f->setFrameShadow(QFrame::Plain);
        f->setLineWidth(1);
        QPalette p = f->palette();
        // A plain box frame draws its line in the WindowText colour, so this is what makes the
        // border black.
        p.setColor(QPalette::WindowText, QColor(0, 0, 0));
        // Without the fill the frame is only an outline and the client's grey shows through it.
        if (whiteFill) {
            p.setColor(QPalette::Window, QColor(255, 255, 255));
            f->setAutoFillBackground(true);
        }
        f->setPalette(p);
        // Puts the frame beneath its siblings, so that it cannot cover the headings and controls
        // that share its area but are not its children.
        f->lower();
        return f;
    };
    auto heading = [&](const char* name, const QString& caption, QRect r) {
        QLabel* l = label(client, name, caption, r);
        l->setFont(calibri(9, true));
        l->setAutoFillBackground(true); // covers the frame line like a group heading
        // Bold Carlito inks a pixel or two wider than the designed box; the heading grows
        // over the frame line rather than cut its last letter.
        const int ink = QFontMetrics(l->font()).tightBoundingRect(caption).right() + 1;
        // The heading only ever grows here. A width of 870 twips is 58 pixels: an ink width of 60
        // widens it to 60, while one of 55 leaves it at 58. The bold font must already be set,
        // since the measurement uses the label's own font.
        if (ink > r.width()) l->resize(ink, r.height());
        keepTextWhole(l); // and at every other scale
        return l;
    };

    // A slider row: the slider, its box and its caption.
    auto valueRowAt = [&](ValueRowId id) {
        // The row refers to the window's fields through member pointers, so one table entry both
        // describes the three widgets and says which fields receive them. connectHandlers walks
        // the same rows to attach the change handlers, so a row listed there must have been built
        // here first.
        const ValueRow& r = valueRow(id);
        const auto rect = [](const TwipBox& b) {
            return twipRect(b.left, b.top, b.width, b.height);
        };
        this->*r.bar = bar(client, r.barName, Qt::Horizontal, rect(r.barRect), r.minimum, r.maximum,
                           r.largeChange, r.initialValue);
        this->*r.box = text(client, r.boxName, rect(r.boxRect), r.initialText);
        this->*r.caption = label(client, r.captionName, QString::fromLatin1(r.captionText),
                                 rect(r.captionRect), r.toolTip, r.captionAlignment);
    };

    // Display areas.
    picOrbits = new PictureBox(800, 600, client);
    picOrbits->setObjectName(QStringLiteral("picOrbits"));
    picOrbits->move(tw(240), tw(120));
    // The view is opaque (PictureBox): nothing under it is painted first. The pan bars and the
    // corner button lie over its edge; a satellite step updates only the globe's box and the
    // marker's places, so they are repainted only where such a rectangle meets them.
    lblPlanet =
        label(picOrbits, "lblPlanet", QStringLiteral("Planet Data"), twipRect(60, 60, 11895, 375));
    lblPlanet->setFont(calibri(9.75, true));
    // A label is transparent by default; the fill gives the white caption its black background
    // over whatever the orbit view shows.
    lblPlanet->setAutoFillBackground(true);
    {
        QPalette p = lblPlanet->palette();
        p.setColor(QPalette::Window, QColor(0, 0, 0));
        p.setColor(QPalette::WindowText, QColor(255, 255, 255));
        lblPlanet->setPalette(p);
    }
    lblSat = new MarkerLabel(picOrbits);
    lblSat->setObjectName(QStringLiteral("lblSat"));
    lblSat->setGeometry(twipRect(7920, 360, 75, 75));
    // Sets the smallest and largest size alike, so a later call that moves the marker through its
    // geometry cannot resize it. The 75 twips above come to the same 5 pixels.
    lblSat->setFixedSize(5, 5);
    {
        QPalette p = lblSat->palette();
        p.setColor(QPalette::Window, QColor(255, 255, 255));
        lblSat->setPalette(p);
    }

    picDemo = new PictureBox(400, 300, client);
    picDemo->setObjectName(QStringLiteral("picDemo"));
    picDemo->move(tw(12360), tw(120));
    txtHelp = new RichTextPane(client);
    txtHelp->setObjectName(QStringLiteral("txtHelp"));
    txtHelp->setGeometry(twipRect(12360, 5280, 6000, 3840));

    // Orbit-view controls.
    valueRowAt(ValueRowId::View);
    btnReverse = pictureButton(client, "btnReverse", twipRect(5760, 9180, 330, 330), reverseIcon());
    btnPause = pictureButton(client, "btnPause", twipRect(6075, 9180, 328, 328), pauseIcon());
    // Play and Pause share one rectangle, so only one of them may be visible at a time. The window
    // starts with Pause showing and Play hidden; code that shows one has to hide the other.
    btnPlay = pictureButton(client, "btnPlay", twipRect(6075, 9180, 328, 328), playIcon());
    btnPlay->setVisible(false);
    btnAdvance = pictureButton(client, "btnAdvance", twipRect(6360, 9180, 330, 330), advanceIcon());
    valueRowAt(ValueRowId::Zoom);
    // Both pan bars start at 0, the middle of their range, so the view can be moved either way
    // from the start.
    sclUD = bar(client, "sclUD", Qt::Vertical, twipRect(11970, 7650, 240, 1200), -600, 600, 10, 0);
    sclLR =
        bar(client, "sclLR", Qt::Horizontal, twipRect(10770, 8850, 1200, 240), -800, 800, 10, 0);
    // Fills the corner between the pan bars: the vertical one ends at 7650 + 1200 = 8850 and the
    // horizontal one at 10770 + 1200 = 11970, which are this button's top and left. Moving a bar
    // means moving the button too.
    Command1 = button(client, "Command1", QString(), twipRect(11970, 8850, 240, 240));
    // A click here leaves the keyboard focus where it was, for example in a box that is being
    // edited.
    Command1->setFocusPolicy(Qt::NoFocus);

    // Orbit Shape group.
    frame(client, "shpOrbitShape", twipRect(240, 9840, 7095, 2055), false);
    // The heading runs from 9720 to 9930 and so straddles the frame's top line at 9840. Its opaque
    // background interrupts the line behind the text.
    lblOrbitShape =
        heading("lblOrbitShape", QStringLiteral("Orbit Shape"), twipRect(360, 9720, 870, 210));
    for (ValueRowId id : {ValueRowId::Peri, ValueRowId::Apo, ValueRowId::PeriE, ValueRowId::E,
                          ValueRowId::SMinAxis, ValueRowId::SMajAxis})
        valueRowAt(id);
    btnApsisCalculate = button(client, "btnApsisCalculate", QStringLiteral("Calculate"),
                               twipRect(5520, 10080, 1200, 255));
    btnECalculate = button(client, "btnECalculate", QStringLiteral("Calculate"),
                           twipRect(5520, 10680, 1200, 255));
    btnAxisCalculate = button(client, "btnAxisCalculate", QStringLiteral("Calculate"),
                              twipRect(5520, 11280, 1200, 255));

    // Orbit Position group.
    frame(client, "shpOrbitPosition", twipRect(7440, 9840, 2295, 2055), false);
    lblOrbitPosition = heading("lblOrbitPosition", QStringLiteral("Orbit Position"),
                               twipRect(7560, 9720, 1005, 210));
    for (ValueRowId id : {ValueRowId::Incl, ValueRowId::Rot, ValueRowId::ARGP})
        valueRowAt(id);

    // Orbit Parameters group (readouts).
    QFrame* orbitParameters =
        frame(client, "shpOrbitParameters", twipRect(9840, 9840, 8520, 2055), true);
    // The readouts are the box's own children, placed in its coordinates. When the satellite
    // marker moves, the window counts again the opaque controls of every widget above the
    // marker; the box then counts as one, not as its twenty readouts.
    const QPoint inBox = -orbitParameters->pos();
    Label2 = heading("Label2", QStringLiteral("Orbit Parameters"), twipRect(9960, 9720, 1275, 210));
    const QColor energyBlue(0, 0, 255);
    // A link: a click shows the note on orbital energies.
    lblOrbitalEnergy1 = new LinkLabel(QStringLiteral("Orbital Energies (MJ/kg):"), client);
    lblOrbitalEnergy1->setObjectName(QStringLiteral("lblOrbitalEnergy1"));
    lblOrbitalEnergy1->setGeometry(twipRect(9960, 10020, 1995, 210));
    lblOrbitalEnergy1->setToolTip(
        QStringLiteral("Orbital Energies in million joules per kilogram"));
    lblOrbitalEnergy1->setCursor(Qt::PointingHandCursor);
    keepTextWhole(lblOrbitalEnergy1);
    {
        QFont f = calibri(9);
        f.setUnderline(true);
        lblOrbitalEnergy1->setFont(f);
    }
    // The energy readouts grow with their texts up to the next label of the row.
    // The last one stops a pixel short of the group's right border line, which it would cover.
    const Qt::Alignment topLeft = Qt::AlignLeft | Qt::AlignTop;
    // The positions are written in client coordinates and shifted by inBox into those of the white
    // box. Here 12150 twips is pixel 810 and the box starts at pixel 656, so the label lands at
    // 154. Its width of 1950 twips is 130 pixels, which takes it to 284, exactly where the kinetic
    // energy readout begins.
    lblPE = label(orbitParameters, "lblPE", QStringLiteral("Potential"),
                  QRect(tw(12150), tw(10020), tw(14100 - 12150), tw(210)).translated(inBox),
                  nullptr, topLeft, true);
    lblKE = label(orbitParameters, "lblKE", QStringLiteral("Kinetic"),
                  QRect(tw(14100), tw(10020), tw(16050 - 14100), tw(210)).translated(inBox),
                  nullptr, topLeft, true);
    lblTE = label(orbitParameters, "lblTE", QStringLiteral("Total"),
                  QRect(tw(16050), tw(10020), tw(18360 - 16050) - 1, tw(210)).translated(inBox),
                  nullptr, topLeft, true);
    for (QLabel* l : {lblOrbitalEnergy1, lblPE, lblKE, lblTE})
        setTextColour(l, energyBlue);
    // The index ties together the table entry, the array slot and the object name: entry 5, the
    // perigee, becomes lblOutput[5], named "lblOutput(5)". Reordering the table would therefore
    // put captions and tooltips on the wrong readouts. The loop count must match the length of the
    // table.
    for (int i = 0; i < 17; ++i) {
        const OutputLabel& o = kOutputLabels[i];
        // The Latin-1 copy of the name is a temporary that lives until the end of this whole
        // statement. That is long enough, because label() turns the pointer into a QString of its
        // own before it returns.
        lblOutput[i] =
            label(orbitParameters, QStringLiteral("lblOutput(%1)").arg(i).toLatin1().constData(),
                  QString::fromLatin1(o.caption),
                  QRect(tw(o.left), tw(o.top), tw(o.width), tw(210)).translated(inBox), o.toolTip,
                  Qt::AlignLeft | Qt::AlignTop, true);
        setTextColour(lblOutput[i], i == 1 ? QColor(0, 0, 255) : QColor(0, 0, 192));
    }

    // Tutorial controls.
    valueRowAt(ValueRowId::ViewD);
    btnBack2 = pictureButton(client, "btnBack2", twipRect(15030, 4680, 330, 270), reverseIcon());
    btnNext2 = pictureButton(client, "btnNext2", twipRect(15360, 4680, 330, 270), advanceIcon());
    valueRowAt(ValueRowId::Range);
    lblReturnToTutorial = new LinkLabel(QStringLiteral("Return to Tutorial"), client);
    lblReturnToTutorial->setObjectName(QStringLiteral("lblReturnToTutorial"));
    lblReturnToTutorial->setGeometry(twipRect(14520, 9180, 1575, 255));
    lblReturnToTutorial->setLinkLook();
    keepTextWhole(lblReturnToTutorial);

    // Timers; none runs before the window is first activated.
    auto timer = [this](const char* name, int interval, Qt::TimerType type) {
        // Setting an interval does not start a timer. Once started it repeats until stopped, and
        // the window, as its parent, deletes it.
        auto* t = new QTimer(this);
        t->setObjectName(QString::fromLatin1(name));
        t->setInterval(interval);
        t->setTimerType(type);
        return t;
    };
    // The satellite's pace is its whole point: a coarse timer may be 5% off.
    tmrSat = timer("tmrSat", 250, Qt::PreciseTimer);
    // The drift allowed to a coarse timer is small in absolute terms: 5% is 2.5 ms at an interval
    // of 50 ms and 12.5 ms at 250 ms.
    tmrES2 = timer("tmrES2", 50, Qt::CoarseTimer);
    tmrSunSynch = timer("tmrSunSynch", 50, Qt::CoarseTimer);
    tmrTime = timer("tmrTime", 250, Qt::CoarseTimer);
}

// Menus and entries appear in the order they are added, so the place of each helper call among the
// others fixes where its entries stand. Help is added last and keeps the right end of the bar,
// since addMenu inserts before it.
void MainWindow::buildMenus() {
    QMenuBar* bar = menuBar();
    bar->setFont(calibri(9));
    auto menu = [bar](const char* name, const QString& title) {
        QMenu* m = bar->addMenu(title);
        m->setObjectName(QString::fromLatin1(name));
        // The menu and the action that stands for it in the bar are separate objects and get
        // separate names, "mnView" and "mnViewMenu" for example, so a lookup by name can tell them
        // apart.
        m->menuAction()->setObjectName(QString::fromLatin1(name) + QStringLiteral("Menu"));
        return m;
    };
    auto item = [](QMenu* m, const char* name, const QString& caption, bool checkable,
                   bool checked) {
        QAction* a = m->addAction(caption);
        a->setObjectName(QString::fromLatin1(name));
        a->setCheckable(checkable);
        a->setChecked(checked);
        return a;
    };
    // Nothing is added to this menu here; creating it first gives it the leftmost place.
    mnFile = menu("mnFile", QStringLiteral("File"));
    mnView = menu("mnView", QStringLiteral("View"));
    mnViewSatellite = item(mnView, "mnViewSatellite", QStringLiteral("Satellite"), true, true);
    mnOrbitalEnergy = item(mnView, "mnOrbitalEnergy", QStringLiteral("Orbital Energy"), true, true);
    buildSpeedMenu();
    buildGroundTrackMenus();
    buildSimTimeMenu();
    new KeplerViews(this); // View: Equal Areas, Plots, Pin Orbit, Clear Pinned Orbits
    buildStyleMenus();
    mnMovies = menu("mnMovies", QStringLiteral("Demos"));
    mnES2 = item(mnMovies, "mnES2", QStringLiteral("Earth-Sun Orbit"), true, false);
    mnSunSynch = item(mnMovies, "mnSunSynch", QStringLiteral("Sun Synchronous Orbit"), true, false);
    mnGeo = item(mnMovies, "mnGeo", QStringLiteral("Geosynchronous Orbit"), true, false);
    mnMoly = item(mnMovies, "mnMoly", QStringLiteral("Molniya Orbit"), true, false);
    mnTutorials = menu("mnTutorials", QStringLiteral("Tutorials"));
    mnSatelliteTracking =
        item(mnTutorials, "mnSatelliteTracking", QStringLiteral("Reference Frames"), true, false);
    mnTimeStandards =
        item(mnTutorials, "mnTimeStandards", QStringLiteral("Time Standards"), true, false);
    // The planet entries are independent check items, with no action group made here to keep them
    // exclusive. Earth alone starts checked, and the click handlers are responsible for moving the
    // mark.
    mnPlanet = menu("mnPlanet", QStringLiteral("Planet"));
    mnMercury = item(mnPlanet, "mnMercury", QStringLiteral("Mercury"), true, false);
    mnVenus = item(mnPlanet, "mnVenus", QStringLiteral("Venus"), true, false);
    mnEarth = item(mnPlanet, "mnEarth", QStringLiteral("Earth"), true, true);
    mnMars = item(mnPlanet, "mnMars", QStringLiteral("Mars"), true, false);
    mnJupiter = item(mnPlanet, "mnJupiter", QStringLiteral("Jupiter"), true, false);
    mnHelp = menu("mnHelp", QStringLiteral("Help"));
    mnUserGuide = item(mnHelp, "mnUserGuide", QStringLiteral("User Guide"), false, false);
    mnSeparator = mnHelp->addSeparator();
    mnSeparator->setObjectName(QStringLiteral("mnSeparator"));
    mnAbout = item(mnHelp, "mnAbout", QStringLiteral("About Vantor ..."), false, false);
}

// The search covers submenus as well as the menus of the bar itself. It returns null when no menu
// has the name, so a caller that is not sure of the name has to check.
QMenu* MainWindow::menu(const char* objectName) const {
    return menuBar()->findChild<QMenu*>(QString::fromLatin1(objectName));
}

// Adds a top-level menu just left of Help, so it may only be called once buildMenus has created
// that menu. Successive calls line up from left to right: adding A and then B gives A, B, Help.
QMenu* MainWindow::addMenu(const char* objectName, const QString& title) {
    // insertMenu does not take ownership of a menu, so the bar is made its parent. That also lets
    // menu() find it, because it searches the bar's children.
    auto* m = new QMenu(title, menuBar());
    m->setObjectName(QString::fromLatin1(objectName));
    m->menuAction()->setObjectName(QString::fromLatin1(objectName) + QStringLiteral("Menu"));
    m->setFont(menuBar()->font());
    menuBar()->insertMenu(mnHelp->menuAction(), m);
    return m;
}

// Ties each control to a handler that takes no arguments, through tables of member pointers. Call
// it once only: a second call would connect everything again, and each click would run its handler
// twice.
void MainWindow::connectHandlers() {
    // Scroll bars: the handler reads bar->value() itself, so a nested change never leaves it
    // with a stale argument.
    std::vector<std::pair<QScrollBar*, void (MainWindow::*)()>> bars = {
        {sclLR, &MainWindow::sclLR_Change},
        {sclUD, &MainWindow::sclUD_Change},
    };
    // The sliders of the value rows bring their handlers with them, so a row added to that table
    // is connected without a change here. The two pan bars belong to no row and are listed above.
    for (const ValueRow& r : valueRows())
        bars.emplace_back(this->*r.bar, r.changed);
    // The lambda copies the member pointer, so it stays valid after the local table is gone when
    // this method returns.
    for (const auto& [b, handler] : bars)
        connect(b, &QScrollBar::valueChanged, this, [this, handler] { (this->*handler)(); });

    const std::pair<QAbstractButton*, void (MainWindow::*)()> buttons[] = {
        {btnPlay, &MainWindow::btnPlay_Click},
        {btnPause, &MainWindow::btnPause_Click},
        {btnReverse, &MainWindow::btnReverse_Click},
        {btnAdvance, &MainWindow::btnAdvance_Click},
        {btnApsisCalculate, &MainWindow::btnApsisCalculate_Click},
        {btnECalculate, &MainWindow::btnECalculate_Click},
        {btnAxisCalculate, &MainWindow::btnAxisCalculate_Click},
        {btnNext2, &MainWindow::btnNext2_Click},
        {btnBack2, &MainWindow::btnBack2_Click},
        {Command1, &MainWindow::Command1_Click},
    };
    for (const auto& [b, handler] : buttons)
        connect(b, &QAbstractButton::clicked, this, [this, handler] { (this->*handler)(); });
    connect(lblReturnToTutorial, &LinkLabel::clicked, this, &MainWindow::lblReturnToTutorial_Click);
    // The cast relies on buildControls creating this label as a LinkLabel. Should another kind of
    // label be created there, the cast would still compile but the behaviour would be undefined.
    connect(static_cast<LinkLabel*>(lblOrbitalEnergy1), &LinkLabel::clicked, this,
            &MainWindow::lblOrbitalEnergy1_Click);

    connect(tmrSat, &QTimer::timeout, this, &MainWindow::tmrSat_Timer);
    connect(tmrES2, &QTimer::timeout, this, &MainWindow::tmrES2_Timer);
    connect(tmrSunSynch, &QTimer::timeout, this, &MainWindow::tmrSunSynch_Timer);
    connect(tmrTime, &QTimer::timeout, this, &MainWindow::tmrTime_Timer);

    // Menu entries decide their own check mark: Qt has already toggled it when triggered
    // arrives, so put the mark back as it was before the click and let the handler decide. A
    // handler invoked by name thus sees exactly what a click sees.
    const std::pair<QAction*, void (MainWindow::*)()> actions[] = {
        {mnViewSatellite, &MainWindow::mnViewSatellite_Click},
        {mnOrbitalEnergy, &MainWindow::mnOrbitalEnergy_Click},
        {mnGroundTrack, &MainWindow::mnGroundTrack_Click},
        {mnSimTime, &MainWindow::mnSimTime_Click},
        {mnGoPeriapsis, &MainWindow::mnGoPeriapsis_Click},
        {mnGoApoapsis, &MainWindow::mnGoApoapsis_Click},
        {mnGoNode, &MainWindow::mnGoNode_Click},
        {mnMarkers, &MainWindow::mnMarkers_Click},
        {mnES2, &MainWindow::mnES2_Click},
        {mnSunSynch, &MainWindow::mnSunSynch_Click},
        {mnGeo, &MainWindow::mnGeo_Click},
        {mnMoly, &MainWindow::mnMoly_Click},
        {mnSatelliteTracking, &MainWindow::mnSatelliteTracking_Click},
        {mnTimeStandards, &MainWindow::mnTimeStandards_Click},
        {mnMercury, &MainWindow::mnMercury_Click},
        {mnVenus, &MainWindow::mnVenus_Click},
        {mnEarth, &MainWindow::mnEarth_Click},
        {mnMars, &MainWindow::mnMars_Click},
        {mnJupiter, &MainWindow::mnJupiter_Click},
        {mnUserGuide, &MainWindow::mnUserGuide_Click},
        {mnAbout, &MainWindow::mnAbout_Click},
    };
    for (const auto& [a, handler] : actions) {
        QAction* action = a;
        connect(action, &QAction::triggered, this, [this, action, handler](bool checked) {
            // Entries that carry no mark, such as User Guide and About, have nothing to put back
            // and go straight to their handler.
            if (action->isCheckable()) {
                QSignalBlocker block(action);
                // Satellite, for instance, starts checked. A click makes Qt clear the mark and
                // pass false, this line sets it to true again, and the handler then finds the
                // entry as the user saw it. Signals are blocked for this step alone, so listeners
                // do not take it for a change; the block ends before the handler runs, and the
                // marks it sets are reported as usual.
                action->setChecked(!checked);
            }
            (this->*handler)();
        });
    }
}

// The base class handles the event first, so Form_Activate finds the window's own activation work
// done. It is called at every activation, not just the first, and must therefore tolerate repeated
// calls.
bool MainWindow::event(QEvent* e) {
    const bool handled = QMainWindow::event(e);
    if (e->type() == QEvent::WindowActivate) Form_Activate();
    return handled;
}

// The call is queued, so it runs from the event loop after the show has been handled rather than
// in the middle of it. If the window is activated in the meantime, Form_Activate runs for that
// event first and the queued call still follows.
void MainWindow::showEvent(QShowEvent* e) {
    QMainWindow::showEvent(e);
    // Without a window manager (a kiosk or a bare X server) the window may never be activated;
    // the start-up work then runs right after the first show.
    if (!activated_)
        QMetaObject::invokeMethod(this, &MainWindow::Form_Activate, Qt::QueuedConnection);
}

// The frame and scale are stored before Form_Unload, while the window is still in the state the
// user left it in. Nothing here refuses the event, so the close goes ahead.
void MainWindow::closeEvent(QCloseEvent* e) {
    appSettings::saveFrame(this);
    appSettings::setWindowScale(windowScale());
    Form_Unload();
    QMainWindow::closeEvent(e);
}
