// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QLineEdit;
class QPushButton;

// View > Date and Time…: the non-modal window "frmSimTime" that sets the simulated clock. The
// box txtSimDay holds whole days since the December solstice (−100 000 … 100 000), txtSimGMT the
// time of day "hh:mm"; together they give the time. The four preset buttons fill both with the
// mean sun's equinoxes and solstices; btnSimTimeApply hands the time on. A box whose text is
// not accepted gets the red frame of the main window's boxes, and nothing is applied.
class SimTimeWindow : public QWidget {
    Q_OBJECT
public:
    explicit SimTimeWindow(QWidget* parent = nullptr);

    // Fills the boxes with a time (to the nearest minute) and clears any red frame.
    void showTime(double simTimeSec);

    QLineEdit* txtSimDay = nullptr;
    QLineEdit* txtSimGMT = nullptr;
    QPushButton* btnSimMarch = nullptr;
    QPushButton* btnSimJune = nullptr;
    QPushButton* btnSimSeptember = nullptr;
    QPushButton* btnSimDecember = nullptr;
    QPushButton* btnSimTimeApply = nullptr;

signals:
    // The time the boxes give, seconds since day 0, 00:00.
    void timeApplied(double simTimeSec);

public slots:
    void btnSimTimeApply_Click();
    void btnSimMarch_Click();
    void btnSimJune_Click();
    void btnSimSeptember_Click();
    void btnSimDecember_Click();

private:
    void fillSeason(int quarter);
};
