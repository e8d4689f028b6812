// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

// The clock behind the time-standards page. Readings are wall-clock readings: a date and a
// time of day held in a QDateTime in UTC, so that adding or subtracting hours is plain
// arithmetic on the calendar (no daylight-saving gaps) and the date rolls over as it should.
class TutorialClock {
public:
    virtual ~TutorialClock() = default;
    // The local date and time now, to the whole second.
    virtual QDateTime localNow() const = 0;
    // The local zone's offset from UTC now, in hours (5.5 in India, -4 in New York in summer).
    virtual double utcOffsetHours() const = 0;
};

// The machine's clock.
class SystemClock : public TutorialClock {
public:
    QDateTime localNow() const override;
    double utcOffsetHours() const override;
};

// A clock that stands still at a set date and time in a zone of a set offset (UTC unless
// told); tests set it to any moment and any zone.
class FixedClock : public TutorialClock {
public:
    FixedClock(QDate date, QTime time, double utcOffsetHours = 0) : offsetHours_(utcOffsetHours) {
        set(date, time);
    }
    void set(QDate date, QTime time);
    QDateTime localNow() const override { return now_; }
    double utcOffsetHours() const override { return offsetHours_; }

private:
    QDateTime now_;
    double offsetHours_;
};

// The clock that tmrTime reads: the system clock unless one has been set. setTutorialClock
// does not take ownership; pass nullptr to go back to the system clock.
const TutorialClock& tutorialClock();
void setTutorialClock(const TutorialClock* clock);

// A wall-clock reading from a date and a time of day.
QDateTime wallClock(QDate date, QTime time);

// Whole seconds since midnight of the reading (the fraction dropped).
int secondsSinceMidnight(const QDateTime& reading);

// Offsets beyond ±100000 hours (about 11 years) are clamped, so GMT stays a four-digit-year
// date whatever is typed into the offset box.
inline constexpr double kMaxGmtOffsetHours = 1.0e5;
double clampGmtOffset(double hours);

// The GMT Offset slider's whole-hour value for a zone's offset: the nearest hour (5.5 gives 6,
// -3.5 gives -4), within the slider's -24 … 24.
int gmtOffsetSliderValue(double utcOffsetHours);

// GMT from local time and the offset local − GMT in hours (fractions of an hour to the
// millisecond).
QDateTime gmtFromLocal(const QDateTime& local, double gmtOffsetHours);

// "yyyy-mmm-dd hh:nn:ss" with English month abbreviations, whatever the locale:
// "2024-Mar-05 14:00:00".
QString clockText(const QDateTime& reading);

// Whole days from 1 January of the reading's year (0 on 1 January), plus 10: the winter
// solstice lies about 10 days before the new year.
double daysSinceSolstice(const QDateTime& reading);
