#include "model/display_mode.h"
#include "model/number_text.h"
#include "render/clock.h"
#include "render/time_diagrams.h"
#include "ui/link_label.h"
#include "ui/main_window.h"
#include "ui/picture_box.h"
#include "ui/rich_text_pane.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTimer>

namespace {

void showRangeControls(MainWindow& w, const QString& caption, const QString& toolTip) {
    w.sclRange->setVisible(true);
    w.txtRange->setVisible(true);
    w.lblRange->setVisible(true);
    w.lblRange->setText(caption);
    w.lblRange->setToolTip(toolTip);
    w.nameRangeControls();
}

} // namespace

void MainWindow::Demo31() {
    showRangeControls(*this, QStringLiteral("Solar Days"),
                      QStringLiteral("The time between noon of one day and noon of the next day."));
    drawSolarDays(st_, demoSurface(), typedValue(txtRange));
    picDemo->update();
    describeViews();
}

void MainWindow::Demo32() {
    // The clock itself is drawn by tmrTime, from its first tick on.
    demoSurface().Cls();
    tmrTime->start();
    showRangeControls(*this, QStringLiteral("GMT Offset"),
                      QStringLiteral("The difference between GMT and local time."));
    picDemo->update();
    describeViews();
}

void MainWindow::tmrTime_Timer() {
    // The applied offset is read on every tick, so an applied offset shows within 250 ms.
    st_.GmtOffset = clampGmtOffset(clockGmtOffset(typedValue(txtRange)));
    const QDateTime now = tutorialClock().localNow();
    st_.DaysSinceSolstice = daysSinceSolstice(now);
    drawClockFace(st_, demoSurface(), now);
    picDemo->update();
}

void MainWindow::sclRange_Change() {
    txtRange->setText(plainText(sclRange->value()));
    if (st_.DemoName == demoPage::Demo32) {
        // The next clock tick shows the new offset.
        st_.GmtOffset = clampGmtOffset(clockGmtOffset(typedValue(txtRange)));
    } else if (st_.DemoName == demoPage::Demo31) {
        st_.SolarDays = static_cast<qint16>(cintEven(typedValue(txtRange)));
        Demo31();
    }
}

// Each setting may move the value and so run sclRange_Change, which redraws; the page ends at
// 60 solar days whatever the slider held.
void MainWindow::showSolarDayRange() {
    sclRange->setMaximum(365);
    sclRange->setMinimum(0);
    sclRange->setValue(60);
    sclRange->setSingleStep(1);
    sclRange->setPageStep(5);
    txtRange->setText(plainText(sclRange->value()));
}

// The offset goes back to the machine's own whatever the slider held.
void MainWindow::showTimeZoneRange() {
    sclRange->setMaximum(24);
    sclRange->setMinimum(-24);
    // To the whole hour; the clock shows it at its next tick.
    sclRange->setValue(gmtOffsetSliderValue(tutorialClock().utcOffsetHours()));
    sclRange->setPageStep(1);
    sclRange->setSingleStep(1);
    txtRange->setText(plainText(sclRange->value()));
}

void MainWindow::mnTimeStandards_Click() {
    // Chosen again while it is open, the tutorial starts again at its first page.
    if (mnTimeStandards->isChecked()) st_.TimeTutorialPage = 31;
    HideTutorialControls();
    {
        const QSignalBlocker blockOther(mnSatelliteTracking);
        const QSignalBlocker block(mnTimeStandards);
        mnSatelliteTracking->setChecked(false);
        mnTimeStandards->setChecked(true);
    }
    st_.DemoName = QString(demoPage::Demo31);
    Demo31();
    txtHelp->LoadFile(QStringLiteral("Help(31).rtf"));
    showSolarDayRange();
    st_.TutorialHelpFile = QStringLiteral("Help(31).rtf");
    lblReturnToTutorial->setVisible(false);
}
