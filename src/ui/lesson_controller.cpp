// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/lesson_controller.h"

#include "model/eclipse_time.h"
#include "model/kepler_time.h"
#include "model/orbit_table.h"
#include "model/planet_catalogue.h"
#include "model/readout_texts.h"
#include "model/safe_save.h"
#include "model/sim_time.h"
#include "model/sky_position.h"
#include "render/drawing_surface.h"
#include "ui/app_settings.h"
#include "ui/kepler_views.h"
#include "ui/main_window.h"
#include "ui/readout_concealment.h"
#include "ui/rich_text_pane.h"
#include "ui/typed_values.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QScrollBar>
#include <QTextDocument>
#include <QTimer>

#include <cmath>

namespace {

// The boxes of the set-up, the shape rows first. A shape mode's own row is applied last, so
// that the mode and the orbit are that row's.
const char* const kShapeRows[3][2] = {
    {"txtPeri", "txtApo"}, {"txtPeriE", "txtE"}, {"txtSMajAxis", "txtSMinAxis"}};
// Parallel to kShapeRows: the mode at an index owns the row at the same index, which is how
// applySetUp finds the row to apply last.
const char* const kShapeModes[3] = {"Apsis", "E", "Axis"};
const char* const kOtherBoxes[] = {"txtIncl", "txtRot", "txtARGP", "txtView", "txtZoom"};
// Object names of the windows a lesson can reopen. kWindowActions below holds, at the same index,
// the menu action that opens each one, so the two arrays must keep the same order.
const char* const kWindows[] = {"frmGroundTrack", "frmPlots"};
const char* const kWindowActions[] = {"mnGroundTrack", "mnPlots"};

// The one list of set-up boxes. The constructor's search, the rules for reading a file and the
// comparison in noteChanges all run over it, so a box added to the arrays above joins all three.
QStringList allBoxes() {
    QStringList names;
    for (const auto& row : kShapeRows)
        for (const char* name : row)
            names.append(QLatin1String(name));
    for (const char* name : kOtherBoxes)
        names.append(QLatin1String(name));
    return names;
}

// Only a visible window counts as open: one that was closed but still exists gives null, as one
// never made does.
QWidget* openWindow(const char* name) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String(name) && w->isVisible()) return w;
    return nullptr;
}

const QString kFilter = QStringLiteral("Vantor lessons (*.vantor)");

// The order prograde, normal, radial matches the parts arrays in capture and apply. The names must
// start with three letters that apply can swap for "scl" to reach the slider of the same value.
const char* const kBurnBoxes[3] = {"txtDvPrograde", "txtDvNormal", "txtDvRadial"};

// Points into the catalogue itself, so nobody frees it; a name not in the catalogue gives null.
const PlanetRow* planetRow(const QString& name) {
    for (const PlanetRow& p : kPlanetCatalogue)
        if (name == QLatin1String(p.name)) return &p;
    return nullptr;
}

// Thirteen significant digits, trailing zeros dropped: 0.1 + 0.2 becomes "0.3", not
// 0.30000000000000004. Pins are compared as these texts, so the last-bit noise of working
// altitudes out of an orbit and back does not pass for a change.
QString exactText(double v) {
    return QString::number(v, 'g', 13);
}

// A pinned orbit as a lesson keeps it: its planet and the boxes that give it (the apsis row's
// altitudes and the three angles).
LessonPin lessonPin(const PinnedOrbit& pin) {
    // The planet's radius and mu are not kept with the pin; pinnedOrbit takes them from the
    // catalogue again by the planet's name.
    const Orbit& o = pin.orbit;
    return {pin.planet,
            {{QStringLiteral("txtPeri"), exactText(o.periapsisAltitude())},
             {QStringLiteral("txtApo"), exactText(o.apoapsisAltitude())},
             {QStringLiteral("txtIncl"), exactText(o.inclDeg)},
             {QStringLiteral("txtRot"), exactText(o.raanDeg)},
             {QStringLiteral("txtARGP"), exactText(o.argpDeg)}}};
}

// The way back from lessonPin. With a planet radius of 6400, altitudes 600 and 2600 give apsis
// distances 7000 and 9000, so a semi-major axis of 8000 and an eccentricity of 2000 / 16000 =
// 0.125.
PinnedOrbit pinnedOrbit(const LessonPin& pin) {
    PinnedOrbit p;
    p.planet = pin.planet;
    const PlanetRow* row = planetRow(pin.planet);
    // A box that is missing from the pin, or whose text is not a number, counts as 0.
    auto value = [&pin](const char* box) {
        const auto it = pin.values.find(QLatin1String(box));
        double v = 0;
        return it != pin.values.end() && parseTypedNumber(it->second, &v) ? v : 0.0;
    };
    // Without a catalogue row there is no radius or mu to build with: the pin keeps its planet's
    // name and a default orbit.
    if (!row) return p;
    const double rp = value("txtPeri") + row->radius, ra = value("txtApo") + row->radius;
    p.orbit = {(rp + ra) / 2,      (ra - rp) / (ra + rp), value("txtIncl"),
               value("txtRot"),    value("txtARGP"),      row->mu,
               double(row->radius)};
    return p;
}

// The satellite's readouts and marker at its place now, without the step's time passing: the
// globe and the clock stay.
void showSatelliteInPlace(MainWindow& w) {
    // A reference to the live state, so SatControl sees the zero direction. The old direction has
    // to be put back afterwards, or the satellite would stand still at the next step.
    SimulationState& s = w.state();
    const int direction = s.StepDirection;
    s.StepDirection = 0;
    w.SatControl();
    s.StepDirection = direction;
}

} // namespace

// The "keplerViews" child must exist before this runs: it is looked up once here, and without it
// the lessons carry no pins and pin changes are not noted.
LessonController::LessonController(MainWindow* window) : QObject(window), w_(window) {
    setObjectName(QStringLiteral("lessons"));
    // The boxes and the pins' owner, found once: the set-up is read at every change the window
    // reports, each satellite step too, and a search of the window for each costs more than
    // the rest of the reading.
    for (const QString& name : allBoxes())
        if (QLineEdit* b = w_->findChild<QLineEdit*>(name)) {
            boxes_.emplace_back(name, b);
            // Lets eventFilter decide, for each box, whether Ctrl+Z belongs to the box's own
            // typing or to the Edit menu.
            b->installEventFilter(this);
        }
    kepler_ = w_->findChild<KeplerViews*>(QStringLiteral("keplerViews"));
    buildMenus();
    readouts_ = new ReadoutConcealment(w_);
    connect(w_, &MainWindow::simulationUpdated, this, &LessonController::noteChanges);
    // Queued, so that a pin change made while a lesson or an undo is being applied is looked at
    // only after current_ has been read afresh; it then compares equal and adds no step of its
    // own.
    if (kepler_)
        connect(kepler_, &KeplerViews::pinsChanged, this, &LessonController::noteChanges,
                Qt::QueuedConnection);
}

// Null when the window had no such box at construction; callers check for that.
QLineEdit* LessonController::box(const QString& name) const {
    for (const auto& [boxName, b] : boxes_)
        if (boxName == name) return b;
    return nullptr;
}

// What readLessonFile checks a lesson against: the range of each box as the window has it now, and
// the names of planets, windows and readouts that may appear.
LessonRules LessonController::rules() const {
    LessonRules r;
    for (const QString& name : allBoxes())
        if (const QLineEdit* b = box(name)) r.boxes[name] = w_->typedValues().range(b);
    for (const PlanetRow& p : kPlanetCatalogue)
        r.planets.append(QLatin1String(p.name));
    for (const char* name : kWindows)
        r.windows.append(QLatin1String(name));
    // Indices 0 to 16, written in the form "lblOutput(3)"; the three energy labels follow under
    // their own names.
    for (int i = 0; i < 17; ++i)
        r.readouts.append(QStringLiteral("lblOutput(%1)").arg(i));
    for (const char* name : {"lblPE", "lblKE", "lblTE"})
        r.readouts.append(QLatin1String(name));
    // The pan has no box to give it a range, so its limits, in display units, are set here.
    r.panX = r.panY = {-1e6, 1e6};
    return r;
}

// The part of a lesson that undo and redo cover. noteChanges compares two of these, so whatever is
// read here makes an undo step when it changes. The satellite's angle and the clock are left to
// capture, or each satellite step would become one.
Lesson LessonController::setUp() const {
    Lesson l;
    const SimulationState& s = const_cast<MainWindow*>(w_)->state();
    l.planet = s.PlanetName;
    l.shapeMode = s.ShapeInputMode;
    for (const auto& [name, b] : boxes_)
        if (b) l.values[name] = w_->typedText(b);
    // The pan bars jog the view and spring back: the pan is how far the view's centre has been
    // moved from the planet, in display units.
    if (kepler_)
        for (const PinnedOrbit& pin : kepler_->pins().all())
            l.pins.push_back(lessonPin(pin));
    const DrawingSurface& view = w_->orbitsSurface();
    // The view's centre on each axis: a left edge of -40 and a width of 100 give a pan of 10.
    // applySetUp reverses it with -50 + 10 = -40.
    l.panX = double(view.ScaleLeft()) + double(view.ScaleWidth()) / 2;
    l.panY = double(view.ScaleTop()) + double(view.ScaleHeight()) / 2;
    return l;
}

// The undoable set-up plus what only a saved lesson holds: title and notes, satellite angle,
// clock, speed, style, playing, open windows, hidden readouts and a planned burn.
Lesson LessonController::capture() const {
    Lesson l = setUp();
    l.title = title_;
    l.notes = notes_;
    SimulationState& s = w_->state();
    l.satAngleDeg = s.SatAngleDeg;
    // The simulated clock; the globe and the sun follow from it.
    l.simTimeSec = s.SimTimeSec;
    l.speed = s.SpeedFactor;
    l.style = viewStyleName(w_->viewStyle());
    if (const auto* t = w_->findChild<QTimer*>(QStringLiteral("tmrSat"))) l.playing = t->isActive();
    for (const char* name : kWindows)
        if (openWindow(name)) l.windows.append(QLatin1String(name));
    l.hiddenReadouts = readouts_->hidden();
    // A burn planned in the manoeuvre window, not yet made.
    LessonBurn burn;
    double* parts[3] = {&burn.prograde, &burn.normal, &burn.radial};
    // A box that is not there leaves its part as it was, and text that is not a number sets it to
    // 0.
    for (int i = 0; i < 3; ++i)
        if (const auto* b = w_->findChild<QLineEdit*>(QLatin1String(kBurnBoxes[i])))
            if (!parseTypedNumber(b->text(), parts[i])) *parts[i] = 0;
    // A burn no different from a fresh one is left out, so that opening the lesson does not bring
    // up the manoeuvre window for nothing.
    if (!(burn == LessonBurn())) l.burn = burn;
    return l;
}

// Puts a set-up into the window: planet, shape rows, other boxes, pins, then pan. While applying_
// is above zero noteChanges ignores the window's reports, so the caller must read current_ again
// with setUp() afterwards, as apply, undo and redo do.
void LessonController::applySetUp(const Lesson& l) {
    ++applying_;
    SimulationState& s = w_->state();
    // The planet goes through its own menu item, as a user's choice would, and comes before the
    // boxes so that their values are applied to the new planet. A lesson without a planet keeps
    // the present one.
    if (l.planet && *l.planet != s.PlanetName) {
        for (const PlanetRow& p : kPlanetCatalogue)
            if (*l.planet == QLatin1String(p.name))
                if (auto* item = w_->findChild<QAction*>(QLatin1String(p.menuItem)))
                    item->trigger();
    }
    const QString mode = l.shapeMode.value_or(s.ShapeInputMode);
    auto applyBox = [&](const QString& name) {
        const auto it = l.values.find(name);
        QLineEdit* b = box(name);
        // A box the lesson does not mention keeps what it shows.
        if (it == l.values.end() || !b) return;
        w_->typedValues().applyAsTyped(b, it->second);
    };
    // A mode that matches none of the three falls back to row 0, the apsis row. For mode "E" own
    // is 1, and the rows are applied in the order 0, 2, 1.
    int own = 0;
    for (int row = 0; row < 3; ++row)
        if (mode == QLatin1String(kShapeModes[row])) own = row;
    // Every row as saved: no row's Calculate rewrites the others meanwhile.
    w_->holdShapeRows(true);
    for (int row = 0; row < 3; ++row)
        if (row != own)
            for (const char* name : kShapeRows[row])
                applyBox(QLatin1String(name));
    for (const char* name : kShapeRows[own])
        applyBox(QLatin1String(name));
    // Every shape row must be in before the hold is lifted; the angles, view and zoom do not need
    // it.
    w_->holdShapeRows(false);
    for (const char* name : kOtherBoxes)
        applyBox(QLatin1String(name));
    if (KeplerViews* kepler = kepler_) {
        std::vector<PinnedOrbit> pins;
        for (const LessonPin& pin : l.pins)
            pins.push_back(pinnedOrbit(pin));
        // The present pins are turned into the lesson's form and compared there, so that setPins,
        // which replaces every ring, is called only when something differs.
        std::vector<LessonPin> now;
        for (const PinnedOrbit& pin : kepler->pins().all())
            now.push_back(lessonPin(pin));
        if (now != l.pins) kepler->setPins(pins);
    }
    // A lesson that gives neither pan leaves the view where it is; when only one is given, the
    // other is taken as 0, which centres that axis on the planet.
    if (l.panX || l.panY) {
        DrawingSurface& view = w_->orbitsSurface();
        const Lesson now = setUp();
        if (now.panX != l.panX || now.panY != l.panY) {
            view.setScaleLeft(
                static_cast<float>(-double(view.ScaleWidth()) / 2 + l.panX.value_or(0)));
            view.setScaleTop(
                static_cast<float>(-double(view.ScaleHeight()) / 2 + l.panY.value_or(0)));
            w_->RedrawOrbitView();
        }
    }
    --applying_;
}

// Opening a lesson is one undo step: the set-up before it goes on the stack, and clearing
// lastChangedKey_ keeps the next change from joining it. The lesson's clock, speed, style, windows
// and readouts are set here but not brought back by undo.
void LessonController::apply(const Lesson& l) {
    noteChanges(); // whatever changed before is its own step
    undo_.push_back(current_);
    redo_.clear();
    lastChangedKey_.clear();
    applySetUp(l);
    ++applying_;
    SimulationState& s = w_->state();
    if (l.speed) w_->setSpeedFactor(*l.speed);
    // A missing or unknown style name leaves the view's style alone.
    if (const auto style = viewStyleFromName(l.style.value_or(QString()))) w_->setViewStyle(*style);
    for (std::size_t i = 0; i < std::size(kWindows); ++i) {
        // The windows are matched both ways: one the lesson lists is opened, and one it does not
        // list is closed if it is open.
        const bool wanted = l.windows.contains(QLatin1String(kWindows[i]));
        if (wanted != (openWindow(kWindows[i]) != nullptr)) {
            if (wanted) {
                if (auto* a = w_->findChild<QAction*>(QLatin1String(kWindowActions[i])))
                    a->trigger();
            } else if (QWidget* open = openWindow(kWindows[i])) {
                open->close();
            }
        }
    }
    readouts_->setHidden(l.hiddenReadouts);
    const LessonBurn burn = l.burn.value_or(LessonBurn());
    // The manoeuvre window is opened only for a lesson with a burn. If it is open already and the
    // lesson has none, the loop below writes a fresh burn over what was planned.
    if (l.burn && !w_->findChild<QLineEdit*>(QLatin1String(kBurnBoxes[0])))
        if (auto* a = w_->findChild<QAction*>(QStringLiteral("mnManoeuvre"))) a->trigger();
    const double parts[3] = {burn.prograde, burn.normal, burn.radial};
    for (int i = 0; i < 3; ++i)
        if (auto* b = w_->findChild<QLineEdit*>(QLatin1String(kBurnBoxes[i]))) {
            // The pointer moved on by 3 skips "txt", so "txtDvNormal" leads to "sclDvNormal". The
            // slider counts hundredths: 1.234 sets it to 123, which stands for 1.23, and the text
            // set after it brings back 1.234.
            if (auto* bar = w_->findChild<QScrollBar*>(QStringLiteral("scl") +
                                                       QLatin1String(kBurnBoxes[i] + 3)))
                bar->setValue(static_cast<int>(std::lround(parts[i] * 100)));
            b->setText(exactText(parts[i])); // the exact figure over the slider's step
            // Called by name, so this class need not know the window's type; "refresh" has to stay
            // a slot or an invokable method there.
            if (QObject* window = b->window()) QMetaObject::invokeMethod(window, "refresh");
        }
    // Clock and angle are set before the satellite is shown, and play or pause comes last, so that
    // a running lesson starts from its own time and place.
    if (l.simTimeSec) setSimTime(s, *l.simTimeSec);
    if (l.satAngleDeg) s.SatAngleDeg = *l.satAngleDeg;
    showSatelliteInPlace(*w_);
    if (l.playing) {
        if (*l.playing)
            w_->btnPlay_Click();
        else
            w_->btnPause_Click();
    }
    --applying_;
    title_ = l.title;
    notes_ = l.notes;
    // Read back from the window rather than copied from the lesson, so that the next noteChanges
    // compares like with like even where the window holds a value differently.
    current_ = setUp();
    refreshActions();
}

// Runs at every simulationUpdated and compares the set-up with the last one known, so no control
// has to report its own change. A mere satellite step compares equal and ends early.
void LessonController::noteChanges() {
    if (applying_) return;
    const Lesson now = setUp();
    // The first report only sets the starting point; there is nothing before it to go back to.
    if (!started_) {
        started_ = true;
        current_ = now;
        return;
    }
    if (now == current_) return;
    // The keys that changed: one alone, the same as the newest step's, within a second of it,
    // joins that step (a held key on a slider, a drag in several moves).
    QStringList changed;
    // The counts are compared first because at() needs the key to be present: a box found in only
    // one of the two set-ups counts as changed.
    for (const QString& name : allBoxes())
        if (now.values.count(name) != current_.values.count(name) ||
            (now.values.count(name) && now.values.at(name) != current_.values.at(name)))
            changed.append(name);
    if (now.planet != current_.planet) changed.append(QStringLiteral("planet"));
    if (now.shapeMode != current_.shapeMode) changed.append(QStringLiteral("shapeMode"));
    if (now.panX != current_.panX) changed.append(QStringLiteral("panX"));
    if (now.panY != current_.panY) changed.append(QStringLiteral("panY"));
    if (now.pins != current_.pins) changed.append(QStringLiteral("pins"));
    // Several changes at once give an empty key, which never joins. The second is counted from the
    // latest change, not the first: moves of one slider at 0, 400, 900 and 1700 ms make one step,
    // and a pause of 1000 ms or more starts a new one.
    const QString key = changed.size() == 1 ? changed.first() : QString();
    const bool joins = !key.isEmpty() && key == lastChangedKey_ && !undo_.empty() &&
                       sinceLastChange_.isValid() && sinceLastChange_.elapsed() < 1000;
    // A joining change pushes nothing: the top of the stack already holds the set-up from before
    // the first change of the run, which is where undo should lead.
    if (!joins) undo_.push_back(current_);
    redo_.clear();
    lastChangedKey_ = key;
    sinceLastChange_.start();
    current_ = now;
    refreshActions();
}

// A change not yet noted is noted first, so it becomes the step taken back. The present set-up
// moves to the redo stack before the older one is applied.
void LessonController::undo() {
    noteChanges();
    if (undo_.empty()) return;
    redo_.push_back(current_);
    const Lesson back = undo_.back();
    undo_.pop_back();
    SimulationState& s = w_->state();
    const double satAngle = s.SatAngleDeg; // the satellite stays where it is
    applySetUp(back);
    s.SatAngleDeg = satAngle;
    showSatelliteInPlace(*w_);
    current_ = setUp();
    // Without this a change of the same box within a second would join the step below and could
    // not be undone by itself.
    lastChangedKey_.clear();
    refreshActions();
}

// The mirror of undo. If noteChanges finds a new change here it empties the redo stack, and
// nothing is redone over that change.
void LessonController::redo() {
    noteChanges();
    if (redo_.empty()) return;
    undo_.push_back(current_);
    const Lesson forward = redo_.back();
    redo_.pop_back();
    SimulationState& s = w_->state();
    const double satAngle = s.SatAngleDeg;
    applySetUp(forward);
    s.SatAngleDeg = satAngle;
    showSatelliteInPlace(*w_);
    current_ = setUp();
    lastChangedKey_.clear();
    refreshActions();
}

// The file is read and checked in full before the window is touched: on failure the window and the
// current file stay as they were, and the reason waits in lastError_ for showFailure.
bool LessonController::openLesson(const QString& path) {
    const LessonReading r = readLessonFile(path, rules());
    if (!r.ok) {
        lastError_ = r.error;
        return false;
    }
    lastError_.clear();
    apply(r.lesson);
    // An absolute path, so that a later Save reaches the same file whatever the working folder is
    // by then.
    currentFile_ = QFileInfo(path).absoluteFilePath();
    appSettings::addRecentLesson(currentFile_);
    showNotes(r.lesson);
    return true;
}

// Hands lastError_ to the save, so that the callers can return false and leave the reason to
// showFailure.
bool LessonController::writeFile(const QString& path, const QByteArray& bytes) {
    return saveFileSafely(path, bytes, &lastError_);
}

bool LessonController::exportOrbitTable(const QString& path) {
    const Orbit orbit = w_->currentOrbit();
    if (!orbit.isEllipse()) {
        lastError_ = QStringLiteral("The orbit is not an ellipse: nothing was exported.");
        return false;
    }
    // The table's revolution is the satellite's: its times count from the periapsis before the
    // satellite, so the globe and the clock at a row are where they stand now, moved on by the
    // orbit time between the satellite and that row.
    const SimulationState& s = w_->state();
    // The orbit time of the satellite, counted from periapsis. Each clock below works with t -
    // now: with the satellite at 600, the row at 0 lies 600 before the present and the row at 900
    // lies 300 after it.
    const double now = orbit.timeSincePeriapsis(wrapTrueAnomaly(w_->satelliteTrueAnomalyDeg()));
    const double rotNow = s.PlanetRotDeg, dayHours = s.PlanetDayHours;
    OrbitTableClock clock;
    clock.tiltDeg = s.PlanetTilt;
    // Captures by value: the table works from the figures taken here, not from the live state.
    clock.planetRotDeg = [=](double t) {
        return wrapDegrees(rotNow + planetTurnDeg(t - now, dayHours));
    };
    // The solar clock: the state's simulated time moved on by the same orbit time.
    clock.gmt = [s, now](double t) {
        // The lambda holds its own copy of the state and advances a fresh copy for each row, so
        // rows do not add up their times and the window's clock does not move.
        SimulationState then = s;
        advanceSimTime(then, t - now);
        return solarTimeText(QString(), then.PlanetRotDeg, then.SunLongitudeDeg,
                             then.PlanetDayHours, then.PlanetYearDays)
            .mid(3);
    };
    // The shadow away from the sun where the view shows it now (the rows' sky positions are
    // in the frame of the December solstice, so the cylinder is turned by the view's turn).
    const ShadowCylinder shadow(s.ViewTurnDeg, s.PlanetRadius);
    clock.inShadow = [shadow](const SkyPosition& sky) { return shadow.contains(sky.view); };
    if (!writeFile(path, orbitTableCsv(orbit, clock))) return false;
    lastError_.clear();
    return true;
}

// A lesson without a title takes the file's name up to the last dot: "day.night.vantor" gives
// "day.night". The title and the current file are taken over only once the file is written, so a
// failed save changes neither.
bool LessonController::saveLesson(const QString& path) {
    Lesson l = capture();
    if (l.title.isEmpty()) l.title = QFileInfo(path).completeBaseName();
    if (!writeFile(path, lessonJson(l))) return false;
    lastError_.clear();
    title_ = l.title;
    currentFile_ = QFileInfo(path).absoluteFilePath();
    appSettings::addRecentLesson(currentFile_);
    return true;
}

// With neither title nor notes the help pane keeps what it shows.
void LessonController::showNotes(const Lesson& l) {
    auto* pane = w_->findChild<RichTextPane*>(QStringLiteral("txtHelp"));
    if (!pane || (l.title.isEmpty() && l.notes.isEmpty())) return;
    // The pane is the document's parent, so the document is freed with it at the latest.
    auto* doc = new QTextDocument(pane);
    // Plain text: the title as the heading, the notes below, nothing in them read as markup.
    QString html = QStringLiteral("<h2>") + l.title.toHtmlEscaped() + QStringLiteral("</h2>");
    // Each line of the notes becomes its own paragraph, an empty line an empty one.
    for (const QString& para : l.notes.split(QLatin1Char('\n')))
        html += QStringLiteral("<p>") + para.toHtmlEscaped() + QStringLiteral("</p>");
    doc->setHtml(html);
    pane->setDocument(doc);
}

bool LessonController::eventFilter(QObject* watched, QEvent* event) {
    // Ctrl+Z in a box first undoes the typing that waits there, as the box itself does; once
    // nothing typed is left to take back it undoes the last change of the set-up.
    if (event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        auto* b = qobject_cast<QLineEdit*>(watched);
        if (b && (key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo) ||
                  (key->modifiers() == Qt::ControlModifier && key->key() == Qt::Key_Y))) {
            // Qt sends this event before it looks for a shortcut: a box that accepts it gets the
            // key itself. Ignoring the event and returning true keeps the box from claiming the
            // key, so the Edit menu's action runs. With typing still pending and undoable, the
            // event goes on to the box.
            if (!w_->typedValues().isPending(b) || !b->isUndoAvailable()) {
                event->ignore();
                return true;
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

// Needs the window's File and View menus. Without either nothing is built and mnUndo_ and mnRedo_
// stay unset, which is why refreshActions checks them.
void LessonController::buildMenus() {
    QMenu* file = w_->findChild<QMenu*>(QStringLiteral("mnFile"));
    QMenu* view = w_->findChild<QMenu*>(QStringLiteral("mnView"));
    if (!file || !view) return;
    // The entry that headed the menu before. Everything new is inserted in front of it, so the new
    // entries stand in the order of the calls below; in an empty menu it is null and they are
    // appended.
    QAction* first = file->actions().value(0);
    auto add = [&](const char* name, const QString& text, const QList<QKeySequence>& keys) {
        auto* a = new QAction(text, file);
        a->setObjectName(QLatin1String(name));
        a->setShortcuts(keys);
        file->insertAction(first, a);
        return a;
    };
    QAction* open = add("mnOpenLesson", QStringLiteral("&Open Lesson\u2026"),
                        {QKeySequence(Qt::CTRL | Qt::Key_O)});
    mnRecent_ = new QMenu(QStringLiteral("&Recent Lessons"), file);
    mnRecent_->setObjectName(QStringLiteral("mnRecentLessons"));
    mnRecent_->menuAction()->setObjectName(QStringLiteral("mnRecentLessonsMenu"));
    file->insertMenu(first, mnRecent_);
    QAction* save =
        add("mnSaveLesson", QStringLiteral("&Save Lesson"), {QKeySequence(Qt::CTRL | Qt::Key_S)});
    QAction* saveAs = add("mnSaveLessonAs", QStringLiteral("Save &Lesson As\u2026"),
                          {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)});
    QAction* exportTable = add("mnExportTable", QStringLiteral("&Export Orbit Table\u2026"), {});
    file->insertSeparator(first);
    connect(exportTable, &QAction::triggered, this, [this] {
        const QString folder = appSettings::lastFolder(QStringLiteral("table"));
        QString path =
            QFileDialog::getSaveFileName(w_, QStringLiteral("Export Orbit Table"),
                                         QDir(folder.isEmpty() ? QDir::homePath() : folder)
                                             .filePath(QStringLiteral("orbit.csv")),
                                         QStringLiteral("Comma-separated values (*.csv)"));
        if (path.isEmpty()) return;
        // Only a name without a suffix gets one: "orbit" becomes "orbit.csv", while "orbit.txt"
        // stays.
        if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".csv");
        appSettings::setLastFolder(QStringLiteral("table"), QFileInfo(path).absolutePath());
        if (!exportOrbitTable(path)) showFailure(QStringLiteral("Export Orbit Table"));
    });
    connect(mnRecent_, &QMenu::aboutToShow, this, &LessonController::fillRecentMenu);

    // Shared by Save As and by a Save that has no file yet. It captures only this, so the copies
    // held by the two connections see the current file as it is when they run.
    auto saveAsDialog = [this] {
        const QString folder = appSettings::lastFolder(QStringLiteral("lesson"));
        QString path = QFileDialog::getSaveFileName(
            w_, QStringLiteral("Save Lesson As"),
            QDir(folder.isEmpty() ? QDir::homePath() : folder)
                .filePath(currentFile_.isEmpty() ? QStringLiteral("lesson.vantor")
                                                 : QFileInfo(currentFile_).fileName()),
            kFilter);
        if (path.isEmpty()) return;
        if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".vantor");
        appSettings::setLastFolder(QStringLiteral("lesson"), QFileInfo(path).absolutePath());
        if (!saveLesson(path)) showFailure(QStringLiteral("Save Lesson"));
    };
    connect(open, &QAction::triggered, this, [this] {
        const QString folder = appSettings::lastFolder(QStringLiteral("lesson"));
        const QString path =
            QFileDialog::getOpenFileName(w_, QStringLiteral("Open Lesson"),
                                         folder.isEmpty() ? QDir::homePath() : folder, kFilter);
        if (path.isEmpty()) return;
        // The folder is remembered even if the lesson then fails to open, so the next dialog
        // starts where the user last looked.
        appSettings::setLastFolder(QStringLiteral("lesson"), QFileInfo(path).absolutePath());
        if (!openLesson(path)) showFailure(QStringLiteral("Open Lesson"));
    });
    connect(save, &QAction::triggered, this, [this, saveAsDialog] {
        if (currentFile_.isEmpty())
            saveAsDialog();
        else if (!saveLesson(currentFile_))
            showFailure(QStringLiteral("Save Lesson"));
    });
    connect(saveAs, &QAction::triggered, this, saveAsDialog);

    // Edit, after File.
    auto* edit = new QMenu(QStringLiteral("&Edit"), w_);
    edit->setObjectName(QStringLiteral("mnEdit"));
    w_->menuBar()->insertMenu(view->menuAction(), edit);
    mnUndo_ = edit->addAction(QStringLiteral("&Undo"));
    mnUndo_->setObjectName(QStringLiteral("mnUndo"));
    mnUndo_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    mnRedo_ = edit->addAction(QStringLiteral("&Redo"));
    mnRedo_->setObjectName(QStringLiteral("mnRedo"));
    // eventFilter lets the same key combinations through from a box; a shortcut changed here has
    // to be matched there, or a focused box may keep it.
    mnRedo_->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    connect(mnUndo_, &QAction::triggered, this, &LessonController::undo);
    connect(mnRedo_, &QAction::triggered, this, &LessonController::redo);
    refreshActions();
}

// Called wherever the stacks may have changed, so that the menu entries are enabled just when
// there is a step to take.
void LessonController::refreshActions() {
    if (mnUndo_) mnUndo_->setEnabled(canUndo());
    if (mnRedo_) mnRedo_->setEnabled(canRedo());
}

// Filled anew each time the menu is about to show, since opening and saving lessons both add to
// the list.
void LessonController::fillRecentMenu() {
    mnRecent_->clear();
    const QStringList recent = appSettings::recentLessons();
    for (const QString& path : recent) {
        QAction* a = mnRecent_->addAction(QFileInfo(path).fileName());
        a->setToolTip(path);
        // The path is captured by value: the action outlives the loop and the list it came from.
        connect(a, &QAction::triggered, this, [this, path] {
            if (!openLesson(path)) showFailure(QStringLiteral("Open Lesson"));
        });
    }
    if (recent.isEmpty()) mnRecent_->addAction(QStringLiteral("(none)"))->setEnabled(false);
}

// Shows lastError_, so it is to be called straight after the call that failed, before another one
// clears or replaces the text. It waits until the user closes the box.
void LessonController::showFailure(const QString& title) {
    QMessageBox box(QMessageBox::Warning, title, lastError_, QMessageBox::Ok, w_);
    box.exec();
}
