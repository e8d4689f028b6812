// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/plots_window.h"

#include "render/kepler_overlay_drawing.h"
#include "ui/app_settings.h"
#include "ui/chart_still.h"
#include "ui/icons.h"
#include "ui/plot_files.h"
#include "ui/secondary_window.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLegendMarker>
#include <QLineSeries>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScatterSeries>
#include <QShortcut>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QStandardPaths>
#include <QTableView>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace {

// The Okabe–Ito colours: apart for the common kinds of colour blindness, and on a projector.
const QColor kBlue(0, 114, 178);
const QColor kVermillion(213, 94, 0);
// Kinetic is orange, potential blue and total green in the energy curves, in the bars' legend and
// in paintBars, so the two energy charts can be read together.
const QColor kOrange(230, 159, 0);
const QColor kGreen(0, 158, 115);
const QColor kCursor(90, 90, 90);

// Samples of the curves over one revolution, evenly spaced in time.
constexpr int kCurveSamples = 360;

// T² and a³ are shown in these units so that the axis labels stay short.
constexpr double kAxisCubedUnit = 1e12;    // km³
// For an orbit with a = 7000 km and μ = 398600 km³/s², a³ is 3.43e11 km³ and shows as 0.343, while
// T² is about 3.397e7 s² and shows as 33.97.
constexpr double kPeriodSquaredUnit = 1e6; // s²

QFont chartFont(int points, bool bold = false) {
    QFont f(QStringLiteral("Calibri"), points);
    f.setBold(bold);
    return f;
}

// The chart has no owner yet; newView passes it to a QChartView, which takes it over.
QChart* newChart(const QString& title) {
    auto* chart = new QChart;
    chart->setTitle(title);
    chart->setTitleFont(chartFont(12, true));
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->legend()->setFont(chartFont(10));
    chart->setMargins(QMargins(4, 4, 4, 4));
    chart->setBackgroundRoundness(0);
    return chart;
}

// The chart owns the axis from addAxis on. A series uses it only once it has been attached, which
// newLine does for the curves.
QValueAxis* newAxis(QChart* chart, const QString& title, Qt::Alignment side,
                    const QString& format = QStringLiteral("%.0f")) {
    auto* axis = new QValueAxis;
    axis->setTitleText(title);
    axis->setTitleFont(chartFont(10, true));
    axis->setLabelsFont(chartFont(10));
    axis->setLabelFormat(format);
    chart->addAxis(axis, side);
    return axis;
}

// The series must be in the chart before its axes are attached, because attachAxis refuses an axis
// when the series belongs to no chart.
QLineSeries* newLine(QChart* chart, const QString& name, const QColor& colour, QValueAxis* x,
                     QValueAxis* y, Qt::PenStyle style = Qt::SolidLine) {
    auto* series = new QLineSeries;
    series->setName(name);
    series->setPen(QPen(colour, 2.5, style));
    chart->addSeries(series);
    series->attachAxis(x);
    series->attachAxis(y);
    return series;
}

// The accessible name is copied from the chart's title, so the title has to be set before the view
// is made.
QChartView* newView(QChart* chart, QWidget* parent, const char* name, const QString& description) {
    auto* view = new QChartView(chart, parent);
    view->setObjectName(QString::fromLatin1(name));
    view->setRenderHint(QPainter::Antialiasing);
    view->setAccessibleName(chart->title());
    view->setAccessibleDescription(description);
    view->setMinimumSize(260, 200);
    return view;
}

// A range around [lo, hi] with a margin, never empty (a circle's r and v are flat).
std::pair<double, double> padded(double lo, double hi) {
    // A span below a billionth of the values counts as rounding noise and is treated as flat. From
    // 7000 to 8000 the pad is 80, giving 6920 to 8080; a flat 7000 gets 350 on each side; a flat
    // 7.5 gets the minimum of 1, giving 6.5 to 8.5.
    const double span = hi - lo;
    const double pad = span > 1e-9 * std::max(std::fabs(lo), std::fabs(hi)) && span > 0
                           ? span * 0.08
                           : std::max(1.0, std::fabs(hi) * 0.05);
    return {lo - pad, hi + pad};
}

// The round step (1, 2 or 5 times a power of ten) nearest above `raw`.
double roundStep(double raw) {
    // For raw = 1110 the power is 1000; 1 × 1000 is too small, so the result is 2000. For raw = 7
    // none of 1, 2 and 5 is enough and the result is 10. Zero gives 0 and a negative number gives
    // NaN, which the caller has to reject.
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (double m : {1.0, 2.0, 5.0})
        if (m * power >= raw) return m * power;
    return 10 * power;
}

// The cell shows the rounded text, while the unrounded value stays readable under Qt::UserRole.
// The model owns the item once it is appended.
QStandardItem* number(const QString& text, double value) {
    auto* item = new QStandardItem(text);
    item->setData(value, Qt::UserRole);
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    item->setEditable(false);
    return item;
}

QStandardItem* plain(const QString& text) {
    auto* item = new QStandardItem(text);
    item->setEditable(false);
    return item;
}

// A view does not own its model, so the callers give the model the window as its parent.
QTableView* newTable(QWidget* parent, const char* name, QStandardItemModel* model) {
    auto* table = new QTableView(parent);
    table->setObjectName(QString::fromLatin1(name));
    table->setModel(model);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setFont(chartFont(10));
    table->horizontalHeader()->setFont(chartFont(10, true));
    table->verticalHeader()->setDefaultSectionSize(22);
    return table;
}

} // namespace

// Builds the widgets with empty curves and tables; showFrame fills them later. The three charts
// whose marks follow the satellite each get a ChartStill, which paints the marks over a kept
// picture, so moving a mark does not need the chart drawn again. The third-law chart has no moving
// mark and is shown directly.
PlotsWindow::PlotsWindow(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmPlots"));
    setWindowFlag(Qt::Window); // a window of its own, though a child of the main window
    setWindowTitle(QStringLiteral("Plots"));
    setWindowIcon(vantorIcon());

    charts_ = new QWidget(this);
    charts_->setObjectName(QStringLiteral("plotCharts"));
    auto* chartGrid = new QGridLayout(charts_);
    chartGrid->setContentsMargins(0, 0, 0, 0);
    chartGrid->setSpacing(4);

    // Distance and speed against time, with the cursor at the satellite's time.
    QChart* motion = newChart(QStringLiteral("Distance and speed over one revolution"));
    timeMotion_ = newAxis(motion, QStringLiteral("Time since periapsis (s)"), Qt::AlignBottom);
    rAxis_ = newAxis(motion, QStringLiteral("Distance r (km)"), Qt::AlignLeft);
    vAxis_ =
        newAxis(motion, QStringLiteral("Speed v (km/s)"), Qt::AlignRight, QStringLiteral("%.1f"));
    // Both curves share the time axis but have a vertical axis each, as kilometres and km/s differ
    // by orders of magnitude. The cursor needs only the time, so mapping through r_ alone is
    // enough.
    r_ = newLine(motion, QStringLiteral("Distance r"), kBlue, timeMotion_, rAxis_);
    v_ = newLine(motion, QStringLiteral("Speed v"), kVermillion, timeMotion_, vAxis_,
                 Qt::DashDotLine);
    chartMotion = newView(motion, charts_, "chartMotion",
                          QStringLiteral("Distance from the planet's centre and speed against "
                                         "time since periapsis; a dashed line marks now."));

    // The three energies against the same time axis, and their bars now.
    QChart* energy = newChart(QStringLiteral("Specific energies over one revolution"));
    timeEnergy_ = newAxis(energy, QStringLiteral("Time since periapsis (s)"), Qt::AlignBottom);
    energyAxis_ =
        newAxis(energy, QStringLiteral("Energy (MJ/kg)"), Qt::AlignLeft, QStringLiteral("%.1f"));
    ke_ = newLine(energy, QStringLiteral("Kinetic"), kOrange, timeEnergy_, energyAxis_);
    pe_ =
        newLine(energy, QStringLiteral("Potential"), kBlue, timeEnergy_, energyAxis_, Qt::DashLine);
    total_ =
        newLine(energy, QStringLiteral("Total"), kGreen, timeEnergy_, energyAxis_, Qt::DashDotLine);
    chartEnergy = newView(energy, charts_, "chartEnergy",
                          QStringLiteral("Kinetic, potential and total specific energy against "
                                         "time since periapsis; the total is a flat line."));

    QChart* bars = newChart(QStringLiteral("Energies now"));
    // The bars' series gives the legend and the axis; the bars themselves are painted live
    // over the kept picture (paintBars), through the chart's own mapping.
    auto* barSeries = new QBarSeries;
    bars_ = barSeries;
    const std::pair<const char*, QColor> sets[] = {
        {"Kinetic", kOrange}, {"Potential", kBlue}, {"Total", kGreen}};
    for (const auto& [name, colour] : sets) {
        auto* set = new QBarSet(QString::fromLatin1(name));
        set->setColor(colour);
        set->setPen(Qt::NoPen);
        // The one value of each set stays 0, so the series draws no visible bar of its own under
        // the painted ones.
        set->append(0);
        barSeries->append(set);
    }
    bars->addSeries(barSeries);
    auto* barCategory = new QBarCategoryAxis;
    barCategory->append(QStringLiteral("Now"));
    barCategory->setLabelsFont(chartFont(10));
    bars->addAxis(barCategory, Qt::AlignBottom);
    barSeries->attachAxis(barCategory);
    barAxis_ = newAxis(bars, QStringLiteral("MJ/kg"), Qt::AlignLeft, QStringLiteral("%.0f"));
    // barRects maps energies through this series, so it must be attached to barAxis_, whose range
    // layOutCurves sets.
    barSeries->attachAxis(barAxis_);
    chartBars = newView(bars, charts_, "chartBars",
                        QStringLiteral("Bars of the kinetic, potential and total specific "
                                       "energy at the satellite's place now."));
    chartBars->setMinimumWidth(200);
    bars->legend()->setFont(chartFont(9));

    // Kepler's third law for the pins.
    thirdLaw_ = newChart(QStringLiteral("Kepler's third law: T\u00b2 against a\u00b3"));
    axisCubed_ = newAxis(thirdLaw_, QStringLiteral("a\u00b3 (10\u00b9\u00b2 km\u00b3)"),
                         Qt::AlignBottom, QStringLiteral("%.3g"));
    periodSquared_ = newAxis(thirdLaw_, QStringLiteral("T\u00b2 (10\u2076 s\u00b2)"), Qt::AlignLeft,
                             QStringLiteral("%.4g"));
    chartThirdLaw = newView(thirdLaw_, charts_, "chartThirdLaw",
                            QStringLiteral("The square of the period against the cube of the "
                                           "semi-major axis for each pinned orbit, with the "
                                           "line 4\u03c0\u00b2/\u03bc of each planet."));

    chartGrid->addWidget(chartMotion, 0, 0);
    chartGrid->addWidget(chartEnergy, 0, 1);
    chartGrid->addWidget(chartBars, 0, 2);
    chartGrid->addWidget(chartThirdLaw, 1, 0);
    chartGrid->setColumnStretch(0, 5);
    chartGrid->setColumnStretch(1, 5);
    chartGrid->setColumnStretch(2, 3);

    // The sector table and its count.
    auto* sectorsBox = new QWidget(charts_);
    auto* sectorsLayout = new QVBoxLayout(sectorsBox);
    sectorsLayout->setContentsMargins(0, 0, 0, 0);
    auto* countRow = new QHBoxLayout;
    auto* countLabel = new QLabel(QStringLiteral("Equal-area &sectors:"), sectorsBox);
    countLabel->setFont(chartFont(10, true));
    txtSectors = new QSpinBox(sectorsBox);
    txtSectors->setObjectName(QStringLiteral("txtSectors"));
    // The range and the starting value are set before valueChanged is connected further down, so
    // building the window does not report a change of count.
    txtSectors->setRange(kMinSectors, kMaxSectors);
    txtSectors->setValue(kDefaultSectors);
    txtSectors->setFont(chartFont(10));
    txtSectors->setAccessibleName(QStringLiteral("Number of equal-area sectors"));
    // The label's mnemonic, Alt+S, moves the focus to its buddy, the spin box.
    countLabel->setBuddy(txtSectors);
    countRow->addWidget(countLabel);
    countRow->addWidget(txtSectors);
    countRow->addStretch(1);
    sectorsLayout->addLayout(countRow);
    // Parented to the window, which deletes the model. The two columns match the two items per row
    // that fillSectorTable appends.
    sectorModel_ = new QStandardItemModel(0, 2, this);
    sectorModel_->setHorizontalHeaderLabels(
        {QStringLiteral("Time (s)"), QStringLiteral("Area (km\u00b2)")});
    tblSectors = newTable(sectorsBox, "tblSectors", sectorModel_);
    tblSectors->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    tblSectors->setAccessibleName(QStringLiteral("Equal-area sectors"));
    sectorsLayout->addWidget(tblSectors, 1);

    // The eight columns must stay in the order of the eight items that layOutPins appends for each
    // pin.
    pinModel_ = new QStandardItemModel(0, 8, this);
    pinModel_->setHorizontalHeaderLabels(
        {QStringLiteral("No."), QStringLiteral("Planet"), QStringLiteral("Periapsis alt. (km)"),
         QStringLiteral("Apoapsis alt. (km)"), QStringLiteral("e"), QStringLiteral("i (deg)"),
         QStringLiteral("Period (s)"), QStringLiteral("T\u00b2/a\u00b3 (s\u00b2/km\u00b3)")});
    tblPinned = newTable(charts_, "tblPinned", pinModel_);
    tblPinned->setAccessibleName(QStringLiteral("Pinned orbits"));
    tblPinned->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    tblPinned->horizontalHeader()->setStretchLastSection(true);
    tblPinned->verticalHeader()->hide();
    // With Qt::WidgetShortcut the key works only while the table itself has the focus, so Delete
    // typed in the sector spin box still edits the number.
    auto* remove =
        new QShortcut(QKeySequence::Delete, tblPinned, nullptr, nullptr, Qt::WidgetShortcut);
    connect(remove, &QShortcut::activated, this, [this] {
        const QModelIndex current = tblPinned->currentIndex();
        // The window only asks for the removal and keeps its own row; the table changes when
        // showFrame is given a different list. Rows are filled in list order, so the row number is
        // also the pin's index in the list last shown.
        if (current.isValid()) emit pinRemovalAsked(current.row());
    });

    auto* lower = new QHBoxLayout;
    lower->setSpacing(4);
    lower->addWidget(sectorsBox, 3);
    lower->addWidget(tblPinned, 7);
    // Row 1, columns 1 and 2: the sector table and the pin table share the space beside the
    // third-law chart, in the ratio 3 to 7.
    chartGrid->addLayout(lower, 1, 1, 1, 2);
    chartGrid->setRowStretch(0, 1);
    chartGrid->setRowStretch(1, 1);

    btnPlotPng = new QPushButton(QStringLiteral("Save &Image\u2026"), this);
    btnPlotPng->setObjectName(QStringLiteral("btnPlotPng"));
    btnPlotCsv = new QPushButton(QStringLiteral("Save &Data (CSV)\u2026"), this);
    btnPlotCsv->setObjectName(QStringLiteral("btnPlotCsv"));
    auto* hint = new QLabel(
        QStringLiteral("View > Pin Orbit (Ctrl+P) keeps the orbit for the third law; Delete "
                       "removes the selected pin. F1: Kepler's laws."),
        this);
    hint->setTextFormat(Qt::PlainText);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(hint, 1);
    buttons->addWidget(btnPlotPng);
    buttons->addWidget(btnPlotCsv);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(4);
    layout->addWidget(charts_, 1);
    layout->addLayout(buttons);

    connect(txtSectors, &QSpinBox::valueChanged, this, &PlotsWindow::sectorCountChanged);
    connect(btnPlotCsv, &QPushButton::clicked, this, &PlotsWindow::btnPlotCsv_Click);
    connect(btnPlotPng, &QPushButton::clicked, this, &PlotsWindow::btnPlotPng_Click);
    auto* help = new QShortcut(QKeySequence::HelpContents, this);
    connect(help, &QShortcut::activated, this, &PlotsWindow::helpAsked);
    secondaryWindow::addCloseKeys(this);
    appSettings::rememberFrame(this);
    // The painters run later and read the members at that moment, so they follow now_ without
    // being told. The series passed here only supplies the axes for mapping time to a horizontal
    // position.
    motionStill_ =
        new ChartStill(chartMotion, [this](QPainter& p) { paintCursor(p, chartMotion, r_); });
    energyStill_ =
        new ChartStill(chartEnergy, [this](QPainter& p) { paintCursor(p, chartEnergy, ke_); });
    barsStill_ = new ChartStill(chartBars, [this](QPainter& p) { paintBars(p); });
    resize(1280, 720);
}

// Sums the pictures the three stills have made. Cursor moves go through updateMarks instead of
// invalidate, so the sum can be compared with cursorMoves_ and curveLayouts_.
int PlotsWindow::picturesMade() const {
    return motionStill_->picturesMade() + energyStill_->picturesMade() + barsStill_->picturesMade();
}

// Needed whenever curves or axes change, since the kept pictures hold both. The third-law chart
// has no still and so is not in the list.
void PlotsWindow::invalidatePictures() {
    for (ChartStill* still : {motionStill_, energyStill_, barsStill_})
        still->invalidate();
}

// Gives the place of the dashed line in the view's pixels, or an empty rectangle while no cursor
// is shown. paintCursor draws from it and moveCursors repaints by it, so the drawn line and the
// repainted area cannot drift apart.
QRect PlotsWindow::cursorRect(QChartView* view, QLineSeries* series) const {
    if (!cursorShown_) return {};
    QChart* chart = view->chart();
    const QRectF plot = chart->plotArea();
    // Only the x of the mapped point is used, so the 0 given as its value has no effect.
    const double x = chart->mapToPosition(QPointF(now_.timeSec, 0), series).x();
    const QPointF top = view->mapFromScene(chart->mapToScene(QPointF(x, plot.top())));
    const QPointF bottom = view->mapFromScene(chart->mapToScene(QPointF(x, plot.bottom())));
    // The line's own rectangle has zero width and would count as empty. Three pixels on each side
    // make it six wide, which leaves room for the 1.5 pixel pen and its smoothed edges.
    return QRectF(top, bottom).normalized().toAlignedRect().adjusted(-3, -2, 3, 2);
}

void PlotsWindow::paintCursor(QPainter& p, QChartView* view, QLineSeries* series) const {
    const QRect r = cursorRect(view, series);
    if (r.isEmpty()) return;
    p.setPen(QPen(kCursor, 1.5, Qt::DashLine));
    // The half pixel puts the line on the middle of a pixel column. The two pixels taken off at
    // each end below undo the vertical margin of cursorRect, so the line spans just the plot area.
    const double x = r.center().x() + 0.5;
    p.drawLine(QPointF(x, r.top() + 2), QPointF(x, r.bottom() - 2));
}

std::array<QRectF, 3> PlotsWindow::barRects() const {
    // Kinetic, potential and total, each in a third of the plot area, from 0 to its value.
    std::array<QRectF, 3> bars{};
    // Without a cursor now_ may be unset or belong to an earlier orbit, so three empty rectangles
    // are returned and nothing is painted.
    if (!cursorShown_) return bars;
    QChart* chart = chartBars->chart();
    const QRectF plot = chart->plotArea();
    const double values[] = {now_.kineticMJkg, now_.potentialMJkg, now_.totalMJkg};
    const double zero = chart->mapToPosition(QPointF(0, 0), bars_).y();
    // Each bar fills the middle 70 % of its slot. In a plot 300 wide that starts at 0 a slot is
    // 100, so the second bar runs from 115 to 185, with 15 free on either side.
    const double slot = plot.width() / 3;
    for (int k = 0; k < 3; ++k) {
        // Vertical positions grow downwards: a positive energy lies above the zero line and a
        // negative one below it. Taking the smaller y as the top and the absolute difference as
        // the height covers both cases.
        const double y = chart->mapToPosition(QPointF(0, values[k]), bars_).y();
        const QRectF bar(plot.left() + slot * (k + 0.15), std::min(y, zero), slot * 0.7,
                         std::fabs(y - zero));
        bars[static_cast<std::size_t>(k)] =
            QRectF(chartBars->mapFromScene(chart->mapToScene(bar.topLeft())),
                   chartBars->mapFromScene(chart->mapToScene(bar.bottomRight())));
    }
    return bars;
}

// The area moveCursors repaints for the bars: the union of the three, leaving out those whose
// geometry is not finite, since one such value would spoil the whole union.
QRect PlotsWindow::barsRect() const {
    QRectF all;
    for (const QRectF& bar : barRects())
        if (std::isfinite(bar.x()) && std::isfinite(bar.y()) && std::isfinite(bar.width()) &&
            std::isfinite(bar.height()))
            all = all.united(bar);
    // Only what the view shows needs repainting: a bar of a value far off its axis (or not a
    // number) would otherwise reach past the int range of a QRect.
    all = all.intersected(QRectF(chartBars->rect()).adjusted(-2, -2, 2, 2));
    // One more pixel on each side covers the smoothed edges of the bars.
    return all.toAlignedRect().adjusted(-1, -1, 1, 1);
}

// The colours are matched by position with barRects: kinetic, potential, total. Reordering one
// list means reordering the other, as well as the sets that make up the legend.
void PlotsWindow::paintBars(QPainter& p) const {
    const QColor colours[] = {kOrange, kBlue, kGreen};
    const std::array<QRectF, 3> bars = barRects();
    p.setPen(Qt::NoPen);
    for (std::size_t k = 0; k < bars.size(); ++k) {
        p.setBrush(colours[k]);
        p.drawRect(bars[k]);
    }
}

// Takes the whole state each time and redoes only what differs from the last call. The curves come
// first, because moveCursors samples orbit_ and maps through the axes that layOutCurves has just
// scaled.
void PlotsWindow::showFrame(const Orbit& orbit, const QString& planet, double nuDeg,
                            const std::vector<SweptSector>& sectors,
                            const std::vector<PinnedOrbit>& pins) {
    // The sectors are compared by their count alone; together with the orbit and the planet it
    // decides whether the curves and the sector table are laid out again.
    const bool curvesChanged = !laidOut_ || !(orbit == orbit_) || planet != planet_ ||
                               static_cast<int>(sectors.size()) != sectorCount_;
    if (curvesChanged) {
        // Stored before the call, because layOutCurves samples orbit_ and not an argument.
        orbit_ = orbit;
        planet_ = planet;
        layOutCurves(sectors);
    }
    if (!pinsLaidOut_ || !samePins(pins)) layOutPins(pins);
    // New curves move the cursor even at an unchanged angle, because the same angle then stands
    // for another time on another scale.
    if (curvesChanged || nuDeg != cursorNuDeg_) moveCursors(nuDeg);
}

// Refills the five curves, rescales their axes and the bars' axis, rewrites the sector table and
// finally drops the kept pictures. If there are no samples the curves become empty and the axes
// keep their former ranges.
void PlotsWindow::layOutCurves(const std::vector<SweptSector>& sectors) {
    ++curveLayouts_;
    laidOut_ = true;
    sectorCount_ = static_cast<int>(sectors.size());
    const std::vector<OrbitSample> rows = samplesByTime(orbit_, kCurveSamples);
    QList<QPointF> r, v, ke, pe, total;
    for (QList<QPointF>* list : {&r, &v, &ke, &pe, &total})
        list->reserve(static_cast<qsizetype>(rows.size()));
    // The limits start beyond any expected value on the wrong side, so the first sample replaces
    // both of them.
    double rMin = 1e300, rMax = -1e300, vMin = 1e300, vMax = -1e300;
    double eMin = 1e300, eMax = -1e300;
    for (const OrbitSample& s : rows) {
        r << QPointF(s.timeSec, s.rKm);
        v << QPointF(s.timeSec, s.vKmS);
        ke << QPointF(s.timeSec, s.kineticMJkg);
        pe << QPointF(s.timeSec, s.potentialMJkg);
        total << QPointF(s.timeSec, s.totalMJkg);
        rMin = std::min(rMin, s.rKm);
        rMax = std::max(rMax, s.rKm);
        vMin = std::min(vMin, s.vKmS);
        vMax = std::max(vMax, s.vKmS);
        // The total is the sum of a kinetic part that is not negative and a potential part that is
        // not positive. The lowest value is therefore looked for among potential and total, the
        // highest among kinetic and total.
        eMin = std::min({eMin, s.potentialMJkg, s.totalMJkg});
        eMax = std::max({eMax, s.kineticMJkg, s.totalMJkg});
    }
    // Replacing the whole list updates a series once, where appending points one by one would
    // update it for each point.
    r_->replace(r);
    v_->replace(v);
    ke_->replace(ke);
    pe_->replace(pe);
    total_->replace(total);
    if (!rows.empty()) {
        // Round tick values, so that the scales read at a glance.
        const double period = rows.back().timeSec;
        const auto [r0, r1] = padded(rMin, rMax);
        const auto [v0, v1] = padded(vMin, vMax);
        // Zero is always included, because the bars grow from it. Energies from -60 to 30 span 90,
        // which gives a pad of 7.2 and a range of -67.2 to 37.2 before rounding. The bars' axis
        // starts from the same limits as the curves' axis.
        const auto [e0, e1] = padded(std::min(eMin, 0.0), std::max(eMax, 0.0));
        const std::pair<QValueAxis*, std::pair<double, double>> ranges[] = {
            {rAxis_, {r0, r1}}, {vAxis_, {v0, v1}}, {energyAxis_, {e0, e1}}, {barAxis_, {e0, e1}}};
        for (const auto& [axis, range] : ranges) {
            axis->setRange(range.first, range.second);
            axis->applyNiceNumbers();
        }
        // The time axes end at the period, with ticks at round times from periapsis.
        // Range and interval change with the ticks fixed in number: a dynamic axis lays out a
        // tick per interval at once, and the old interval over the new range (a period of
        // minutes after one of years, or the reverse) would be millions of ticks.
        const double step = roundStep(period / 5);
        for (QValueAxis* axis : {timeMotion_, timeEnergy_}) {
            axis->setTickType(QValueAxis::TicksFixed);
            axis->setRange(0, period);
            // A step that is zero or not finite cannot space any ticks, so the axis stays with its
            // fixed number of them.
            if (!(step > 0) || !std::isfinite(step)) continue;
            axis->setTickAnchor(0);
            axis->setTickInterval(step);
            axis->setTickType(QValueAxis::TicksDynamic);
        }
    }
    fillSectorTable(sectors);
    // Comes last, so that the next pictures are made from the new curves and ranges.
    invalidatePictures();
}

void PlotsWindow::fillSectorTable(const std::vector<SweptSector>& sectors) {
    // Removes the old rows together with their items, so the table is always built from nothing.
    sectorModel_->setRowCount(0);
    double time = 0, area = 0;
    int k = 0;
    for (const SweptSector& s : sectors) {
        sectorModel_->appendRow({number(QString::number(s.durationSec, 'f', 1), s.durationSec),
                                 number(QString::number(s.areaKm2, 'f', 0), s.areaKm2)});
        sectorModel_->setVerticalHeaderItem(k, plain(QString::number(k + 1)));
        // The sums add the unrounded values, so they can differ in the last digit from the figures
        // shown: three sectors of 100.04 s read 100.0 each, but their sum reads 300.1.
        time += s.durationSec;
        area += s.areaKm2;
        ++k;
    }
    // With no sectors the table stays empty instead of showing a sum of zero.
    if (sectors.empty()) return;
    sectorModel_->appendRow(
        {number(QString::number(time, 'f', 1), time), number(QString::number(area, 'f', 0), area)});
    // After the loop k equals the number of sectors, which is the index of the row just appended.
    sectorModel_->setVerticalHeaderItem(k, plain(QStringLiteral("Sum")));
    for (int c = 0; c < 2; ++c) {
        QFont bold = chartFont(10, true);
        sectorModel_->item(k, c)->setFont(bold);
    }
}

bool PlotsWindow::samePins(const std::vector<PinnedOrbit>& pins) const {
    // Given both ends of both lists, std::equal also compares the lengths, so a pin added or
    // removed counts as a change. The order matters too.
    return std::equal(pins.begin(), pins.end(), pins_.begin(), pins_.end(),
                      [](const PinnedOrbit& a, const PinnedOrbit& b) {
                          return a.number == b.number && a.planet == b.planet && a.orbit == b.orbit;
                      });
}

void PlotsWindow::layOutPins(const std::vector<PinnedOrbit>& pins) {
    pinsLaidOut_ = true;
    pins_ = pins;
    // Read before the rows go, because clearing the model also clears the current index. With no
    // current row this is -1 and no row is selected afterwards.
    const int keepRow = tblPinned->currentIndex().row();
    pinModel_->setRowCount(0);
    for (const PinnedOrbit& p : pins) {
        const Orbit& o = p.orbit;
        pinModel_->appendRow({
            number(QString::number(p.number), p.number),
            plain(p.planet),
            number(QString::number(o.periapsisAltitude(), 'f', 0), o.periapsisAltitude()),
            number(QString::number(o.apoapsisAltitude(), 'f', 0), o.apoapsisAltitude()),
            number(QString::number(o.e, 'f', 4), o.e),
            number(QString::number(o.inclDeg, 'f', 1), o.inclDeg),
            number(QString::number(o.periodSec(), 'f', 1), o.periodSec()),
            number(QString::number(p.periodSquaredOverAxisCubed(), 'g', 7),
                   p.periodSquaredOverAxisCubed()),
        });
        // The number takes the colour of the pin's point in the chart, which links the row to the
        // point.
        pinModel_->item(pinModel_->rowCount() - 1, 0)->setForeground(pinColour(p.number));
    }
    // Keeps the selection at the same place in the list. If the last of three pins is removed, row
    // 2 is gone and min(2, 1) selects the new last row, so Delete can be pressed again at once.
    if (keepRow >= 0 && pinModel_->rowCount() > 0)
        tblPinned->setCurrentIndex(
            pinModel_->index(std::min(keepRow, pinModel_->rowCount() - 1), 0));

    // The chart: a point per pin in its colour, a line 4π²/μ per planet with pins.
    for (QAbstractSeries* s : thirdLaw_->series()) {
        // removeSeries hands the ownership back to the caller, so each series must be deleted here
        // or it would leak. The loop runs over a copy of the list, so removing from the chart does
        // not disturb it.
        thirdLaw_->removeSeries(s);
        delete s;
    }
    double xMax = 0, yMax = 0;
    for (const PinnedOrbit& p : pins) {
        xMax = std::max(xMax, p.orbit.a * p.orbit.a * p.orbit.a / kAxisCubedUnit);
        yMax = std::max(yMax, p.orbit.periodSec() * p.orbit.periodSec() / kPeriodSquaredUnit);
    }
    // Leaves a tenth of free space beyond the farthest point. Without pins both axes run from 0 to
    // 1, so the ranges are never empty.
    xMax = xMax > 0 ? xMax * 1.1 : 1;
    yMax = yMax > 0 ? yMax * 1.1 : 1;
    QStringList planets;
    for (const PinnedOrbit& p : pins)
        if (!planets.contains(p.planet)) planets << p.planet;
    const Qt::PenStyle styles[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine,
                                   Qt::DashDotDotLine};
    int style = 0;
    for (const QString& planet : planets) {
        // The search always succeeds, since the planet names were collected from these same pins.
        // The first pin of a planet supplies μ for its line.
        const auto pin = std::find_if(pins.begin(), pins.end(),
                                      [&](const PinnedOrbit& p) { return p.planet == planet; });
        // The slope is converted to the axis units. With μ = 398600 it is about 99.04, so a pin at
        // a³ = 0.343 lies on the line at T² = 33.97.
        const double slope = 4 * std::numbers::pi * std::numbers::pi / pin->orbit.mu *
                             kAxisCubedUnit / kPeriodSquaredUnit;
        auto* line = new QLineSeries;
        line->setName(QStringLiteral("4\u03c0\u00b2/\u03bc, %1").arg(planet));
        // The styles repeat after five planets, so a sixth would be solid again; the legend names
        // tell them apart.
        line->setPen(QPen(QColor(60, 60, 60), 1.5, styles[style++ % 5]));
        // Up to the chart's edge: the line leaves through the top or the right.
        const double x = std::min(xMax, yMax / slope);
        line->append(0, 0);
        line->append(x, x * slope);
        thirdLaw_->addSeries(line);
        line->attachAxis(axisCubed_);
        line->attachAxis(periodSquared_);
    }
    for (const PinnedOrbit& p : pins) {
        // A series for each pin, although it holds one point, because colour and legend entry
        // belong to the series.
        auto* point = new QScatterSeries;
        point->setName(QStringLiteral("%1 %2").arg(p.number).arg(p.planet));
        point->setColor(pinColour(p.number));
        point->setBorderColor(pinColour(p.number).darker(150));
        point->setMarkerSize(12);
        point->append(p.orbit.a * p.orbit.a * p.orbit.a / kAxisCubedUnit,
                      p.orbit.periodSec() * p.orbit.periodSec() / kPeriodSquaredUnit);
        thirdLaw_->addSeries(point);
        point->attachAxis(axisCubed_);
        point->attachAxis(periodSquared_);
    }
    // Set after the loops, when both limits and all series are in place. No invalidatePictures is
    // needed, as this chart is not kept as a picture.
    axisCubed_->setRange(0, xMax);
    axisCubed_->applyNiceNumbers();
    periodSquared_->setRange(0, yMax);
    periodSquared_->applyNiceNumbers();
}

// Updates now_ for the new angle and asks for a repaint of only the places the marks leave and
// enter.
void PlotsWindow::moveCursors(double nuDeg) {
    ++cursorMoves_;
    // The angle is kept as it was given, not wrapped, because showFrame compares it with the next
    // one given.
    cursorNuDeg_ = nuDeg;
    // The old marks' places and the new ones are repainted from the kept pictures.
    const QRect oldMotion = cursorRect(chartMotion, r_);
    const QRect oldEnergy = cursorRect(chartEnergy, ke_);
    const QRect oldBars = barsRect();
    // An orbit that is not an ellipse shows no marks. The new cursor rectangles are then empty and
    // only the old places are repainted, which removes the marks. now_ keeps its old sample, which
    // is not read while cursorShown_ is false.
    cursorShown_ = orbit_.isEllipse();
    if (cursorShown_) now_ = sampleAtTrueAnomaly(orbit_, wrapTrueAnomaly(nuDeg));
    motionStill_->updateMarks(oldMotion | cursorRect(chartMotion, r_));
    energyStill_->updateMarks(oldEnergy | cursorRect(chartEnergy, ke_));
    barsStill_->updateMarks(oldBars | barsRect());
}

// Includes the third-law chart, unlike the list of stills in invalidatePictures.
QList<QWidget*> PlotsWindow::chartViews() const {
    return {chartMotion, chartEnergy, chartBars, chartThirdLaw};
}

// Renders the charts and tables at twice their size on the screen: a widget of 1000 by 600 gives
// 2000 by 1200 pixels. The buttons and the hint lie outside charts_ and do not appear.
QImage PlotsWindow::chartsImage() const {
    QImage image(charts_->size() * 2, QImage::Format_ARGB32_Premultiplied);
    // With a ratio of 2 the widget still paints in its own coordinates while text and lines use
    // the finer pixels. It is set back to 1 at the end, so that the image reports its full pixel
    // size.
    image.setDevicePixelRatio(2);
    // A new QImage holds undefined pixels, so it is filled before anything is painted on it.
    image.fill(palette().window().color());
    charts_->render(&image);
    image.setDevicePixelRatio(1);
    return image;
}

// Saves samples of the orbit last given to showFrame. An orbit that is not an ellipse is refused
// before any file is touched. Both kinds of failure leave their reason in lastFileError_, which
// the button's handler shows.
bool PlotsWindow::savePlotData(const QString& fileName) {
    bool saved = false;
    if (!orbit_.isEllipse())
        lastFileError_ = QStringLiteral("The orbit is not an ellipse: there is no data to save.");
    else
        saved = writeFileWhole(fileName, orbitSamplesCsv(orbit_), &lastFileError_);
    reportToMainWindow(saved);
    return saved;
}

bool PlotsWindow::savePlotImage(const QString& fileName) {
    const QByteArray png = pngBytes(chartsImage());
    bool saved = false;
    // An empty array means the encoding failed, so no write is tried and an existing file of that
    // name stays as it was.
    if (png.isEmpty())
        lastFileError_ = QStringLiteral("The charts could not be made into a PNG image.");
    else
        saved = writeFileWhole(fileName, png, &lastFileError_);
    reportToMainWindow(saved);
    return saved;
}

void PlotsWindow::reportToMainWindow(bool saved) {
    // The main window's lastFileError says why the last file of any window failed.
    if (saved) lastFileError_.clear();
    // Walks up the parents and sets the property on each one with that object name; without such a
    // parent nothing is reported. After a success the text is empty, so an earlier failure does
    // not linger.
    for (QObject* o = parent(); o; o = o->parent())
        if (o->objectName() == QLatin1String("Vantor"))
            o->setProperty("lastFileError", lastFileError_);
}

namespace {

// Offers the base name in the user's documents folder. Cancelling the dialog gives an empty name,
// which the callers take as a wish to do nothing.
QString askFileName(QWidget* parent, const QString& title, const QString& base,
                    const QString& filter, const QString& suffix) {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QString name = QFileDialog::getSaveFileName(parent, title, QDir(folder).filePath(base), filter);
    if (!name.isEmpty() && QFileInfo(name).suffix().isEmpty()) name += suffix;
    return name;
}

// The name and the reason go into the text in a single arg call. With two calls, a "%2" in the
// file's name would be taken for the second placeholder.
void sayWhy(QWidget* parent, const QString& title, const QString& name, const QString& why) {
    // The name is as typed: plain text, never markup.
    QMessageBox box(
        QMessageBox::Warning, title,
        QStringLiteral("%1 could not be saved: %2").arg(QDir::toNativeSeparators(name), why),
        QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

} // namespace

void PlotsWindow::btnPlotCsv_Click() {
    const QString title = QStringLiteral("Save Plot Data");
    const QString name = askFileName(this, title, QStringLiteral("orbit.csv"),
                                     QStringLiteral("CSV table (*.csv)"), QStringLiteral(".csv"));
    // An empty name stops the test before anything is saved, so cancelling brings no message.
    // After a failed save lastFileError_ already holds the reason.
    if (!name.isEmpty() && !savePlotData(name)) sayWhy(this, title, name, lastFileError_);
}

void PlotsWindow::btnPlotPng_Click() {
    const QString title = QStringLiteral("Save Plots");
    const QString name = askFileName(this, title, QStringLiteral("plots.png"),
                                     QStringLiteral("PNG image (*.png)"), QStringLiteral(".png"));
    // savePlotImage runs only for a name that was chosen, so the charts are not rendered when the
    // dialog is cancelled.
    if (!name.isEmpty() && !savePlotImage(name)) sayWhy(this, title, name, lastFileError_);
}
