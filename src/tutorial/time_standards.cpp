// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/display_mode.h"
#include "model/number_text.h"
#include "model/simulation_state.h"
#include "render/clock.h"
#include "render/time_diagrams.h"
#include "tutorial/tutorials.h"
#include "ui/link_label.h"
#include "ui/picture_box.h"
#include "ui/rich_text_pane.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTimer>

void Tutorials::showRangeControls(const QString& caption, const QString& toolTip) {
    h_.sclRange->setVisible(true);
    h_.txtRange->setVisible(true);
    h_.lblRange->setVisible(true);
    h_.lblRange->setText(caption);
    h_.lblRange->setToolTip(toolTip);
    // The range box and slider take their name and checks from the caption.
    h_.sclRange->setAccessibleName(caption + QStringLiteral(" slider"));
    h_.txtRange->setAccessibleName(caption);
    h_.setRange(h_.txtRange,
                h_.state->DemoName == demoPage::Demo31 ? kSolarDayRange : kGmtOffsetRange);
}

double Tutorials::clockGmtOffset(double sliderHours) {
    const double exact = tutorialClock().utcOffsetHours();
    return sliderHours == gmtOffsetSliderValue(exact) ? exact : sliderHours;
}

void Tutorials::Demo31() {
    showRangeControls(QStringLiteral("Solar Days"),
                      QStringLiteral("The time between noon of one day and noon of the next day."));
    drawSolarDays(*h_.state, diagram(), h_.typedValue(h_.txtRange));
    h_.picDemo->update();
    h_.describeViews();
}

void Tutorials::Demo32() {
    // The clock itself is drawn by tmrTime, from its first tick on.
    diagram().Cls();
    h_.tmrTime->start();
    showRangeControls(QStringLiteral("GMT Offset"),
                      QStringLiteral("The difference between GMT and local time."));
    h_.picDemo->update();
    h_.describeViews();
}

void Tutorials::tmrTime_Timer() {
    // The applied offset is read on every tick, so an applied offset shows within 250 ms.
    h_.state->GmtOffset = clampGmtOffset(clockGmtOffset(h_.typedValue(h_.txtRange)));
    const QDateTime now = tutorialClock().localNow();
    h_.state->DaysSinceSolstice = daysSinceSolstice(now);
    drawClockFace(*h_.state, diagram(), now);
    h_.picDemo->update();
}

void Tutorials::sclRange_Change() {
    h_.txtRange->setText(plainText(h_.sclRange->value()));
    applyRange();
}

// The range box's value: the clock's GMT offset, or the solar days of the solar-day page.
void Tutorials::applyRange() {
    if (h_.state->DemoName == demoPage::Demo32) {
        // The next clock tick shows the new offset.
        h_.state->GmtOffset = clampGmtOffset(clockGmtOffset(h_.typedValue(h_.txtRange)));
    } else if (h_.state->DemoName == demoPage::Demo31) {
        h_.state->SolarDays = static_cast<qint16>(cintEven(h_.typedValue(h_.txtRange)));
        Demo31();
    }
}

// Each setting may move the value and so run sclRange_Change, which redraws; the page ends at
// 60 solar days whatever the slider held.
void Tutorials::showSolarDayRange() {
    h_.sclRange->setMaximum(365);
    h_.sclRange->setMinimum(0);
    h_.sclRange->setValue(60);
    h_.sclRange->setSingleStep(1);
    h_.sclRange->setPageStep(5);
    h_.txtRange->setText(plainText(h_.sclRange->value()));
}

// The offset goes back to the machine's own whatever the slider held.
void Tutorials::showTimeZoneRange() {
    h_.sclRange->setMaximum(24);
    h_.sclRange->setMinimum(-24);
    // To the whole hour; the clock shows it at its next tick.
    h_.sclRange->setValue(gmtOffsetSliderValue(tutorialClock().utcOffsetHours()));
    h_.sclRange->setPageStep(1);
    h_.sclRange->setSingleStep(1);
    h_.txtRange->setText(plainText(h_.sclRange->value()));
}

void Tutorials::mnTimeStandards_Click() {
    // Chosen again while it is open, the tutorial starts again at its first page.
    if (h_.mnTimeStandards->isChecked()) h_.state->TimeTutorialPage = 31;
    HideTutorialControls();
    {
        const QSignalBlocker blockOther(h_.mnSatelliteTracking);
        const QSignalBlocker block(h_.mnTimeStandards);
        h_.mnSatelliteTracking->setChecked(false);
        h_.mnTimeStandards->setChecked(true);
    }
    h_.state->DemoName = QString(demoPage::Demo31);
    Demo31();
    h_.txtHelp->LoadFile(QStringLiteral("Help(31).rtf"));
    showSolarDayRange();
    h_.state->TutorialHelpFile = QStringLiteral("Help(31).rtf");
    h_.lblReturnToTutorial->setVisible(false);
}
