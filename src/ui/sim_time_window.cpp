// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/sim_time_window.h"

#include "model/sim_time.h"
#include "model/typed_number.h"
#include "ui/app_settings.h"
#include "ui/secondary_window.h"
#include "ui/typed_values.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

// The range does not settle whether the number is whole; btnSimTimeApply_Click tests that after
// reading the box.
constexpr ValueRange kDays{-static_cast<double>(kSimDayLimit), static_cast<double>(kSimDayLimit),
                           false, "days"};

// The limits are spelled out in this text, apart from kSimDayLimit, so a change of that constant
// has to be repeated here.
QString dayToolTip() {
    return QStringLiteral("Whole days since the December solstice, from -100000 to 100000.");
}
QString gmtToolTip() {
    return QStringLiteral("The time of day at longitude 0, as hh:mm.");
}

// The red frame and a tool tip saying what was wrong, or the box back to normal.
void markBox(QLineEdit* box, bool valid, const QString& normalTip, const QString& problem) {
    // An empty style sheet takes the red frame off again. The problem text is ignored for a valid
    // box, so callers may pass one in either case.
    box->setStyleSheet(valid ? QString() : TypedValues::invalidStyleSheet());
    box->setToolTip(valid ? normalTip : normalTip + QLatin1Char(' ') + problem);
}

QPushButton* button(QWidget* parent, const char* name, const QString& caption) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    return b;
}

} // namespace

// Qt::Window makes this a window of its own although it has a parent; the parent still owns and
// deletes it.
SimTimeWindow::SimTimeWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("frmSimTime"));
    setWindowTitle(QStringLiteral("Date and Time"));
    txtSimDay = new QLineEdit(this);
    txtSimDay->setObjectName(QStringLiteral("txtSimDay"));
    txtSimDay->setToolTip(dayToolTip());
    txtSimGMT = new QLineEdit(this);
    txtSimGMT->setObjectName(QStringLiteral("txtSimGMT"));
    txtSimGMT->setToolTip(gmtToolTip());
    btnSimMarch = button(this, "btnSimMarch", QStringLiteral("&March Equinox"));
    btnSimJune = button(this, "btnSimJune", QStringLiteral("&June Solstice"));
    btnSimSeptember = button(this, "btnSimSeptember", QStringLiteral("&September Equinox"));
    btnSimDecember = button(this, "btnSimDecember", QStringLiteral("&December Solstice"));
    btnSimTimeApply = button(this, "btnSimTimeApply", QStringLiteral("&Apply"));
    btnSimTimeApply->setDefault(true);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Day:"), txtSimDay);
    form->addRow(QStringLiteral("GMT:"), txtSimGMT);
    auto* seasons = new QGridLayout;
    seasons->addWidget(btnSimMarch, 0, 0);
    seasons->addWidget(btnSimJune, 0, 1);
    seasons->addWidget(btnSimSeptember, 1, 0);
    seasons->addWidget(btnSimDecember, 1, 1);
    // Constructed on the window, this layout becomes the window's own, and addLayout then passes
    // it the two layouts made without a parent.
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(seasons);
    layout->addWidget(btnSimTimeApply, 0, Qt::AlignRight);

    connect(btnSimTimeApply, &QPushButton::clicked, this, &SimTimeWindow::btnSimTimeApply_Click);
    connect(btnSimMarch, &QPushButton::clicked, this, &SimTimeWindow::btnSimMarch_Click);
    connect(btnSimJune, &QPushButton::clicked, this, &SimTimeWindow::btnSimJune_Click);
    connect(btnSimSeptember, &QPushButton::clicked, this, &SimTimeWindow::btnSimSeptember_Click);
    connect(btnSimDecember, &QPushButton::clicked, this, &SimTimeWindow::btnSimDecember_Click);
    // Enter in either box takes the same path as the Apply button. It is connected here because
    // the window is a plain QWidget, and it is QDialog that passes Enter to a default button.
    connect(txtSimDay, &QLineEdit::returnPressed, this, &SimTimeWindow::btnSimTimeApply_Click);
    connect(txtSimGMT, &QLineEdit::returnPressed, this, &SimTimeWindow::btnSimTimeApply_Click);
    secondaryWindow::addCloseKeys(this);
    appSettings::rememberFrame(this);
}

// The boxes hold only a day and a minute, and Apply reads the time back from them. A time with odd
// seconds that is shown and then applied unchanged therefore comes back on a whole minute.
void SimTimeWindow::showTime(double simTimeSec) {
    const SimDayClock c = simDayClock(simTimeSec);
    txtSimDay->setText(QString::number(c.day));
    txtSimGMT->setText(timeOfDayText(c.minuteOfDay));
    // The new text replaces whatever was rejected before, so the old mark and its tool tip must go
    // too.
    markBox(txtSimDay, true, dayToolTip(), QString());
    markBox(txtSimGMT, true, gmtToolTip(), QString());
}

void SimTimeWindow::btnSimTimeApply_Click() {
    TypedReading day = readTypedNumber(txtSimDay->text(), kDays);
    // 12.5 lies within the range but differs from its floor, 12, and is refused; -3 equals its
    // floor and passes. The failure is written into the reading itself, so that the marking below
    // treats it like any other problem.
    if (day.valid && day.value != std::floor(day.value)) {
        day.valid = false;
        day.problem = QStringLiteral("%1 is not a whole number of days.").arg(txtSimDay->text());
    }
    int minute = 0;
    const bool gmtValid = parseTimeOfDay(txtSimGMT->text(), &minute);
    // Both boxes are marked before the return below, so two mistakes show at once, and a corrected
    // box loses its frame even while the other is still wrong.
    markBox(txtSimDay, day.valid, dayToolTip(), typedProblemText(day));
    markBox(txtSimGMT, gmtValid, gmtToolTip(),
            QStringLiteral("Expected hh:mm from 00:00 to 23:59."));
    if (!day.valid || !gmtValid) return;
    // The value is known to be whole and in range by now, so the cast loses nothing. The window
    // stays open for another time.
    emit timeApplied(simTimeOf(static_cast<long long>(day.value), minute));
}

// Converts the season's day count to seconds, 86400 to the day, and only fills the boxes: the
// clock is not touched until Apply. Quarters count from the December solstice, which is 0, through
// March, June and September, which is 3.
void SimTimeWindow::fillSeason(int quarter) {
    showTime(meanSeasonDay(quarter) * 86400);
}

void SimTimeWindow::btnSimMarch_Click() {
    fillSeason(1);
}
void SimTimeWindow::btnSimJune_Click() {
    fillSeason(2);
}
void SimTimeWindow::btnSimSeptember_Click() {
    fillSeason(3);
}
void SimTimeWindow::btnSimDecember_Click() {
    fillSeason(0);
}
