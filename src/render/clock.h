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
};

// The machine's clock.
class SystemClock : public TutorialClock {
public:
    QDateTime localNow() const override;
};

// A clock that stands still at a set date and time; tests set it to any moment.
class FixedClock : public TutorialClock {
public:
    FixedClock(QDate date, QTime time) { set(date, time); }
    void set(QDate date, QTime time);
    QDateTime localNow() const override { return now_; }

private:
    QDateTime now_;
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

// GMT from local time and the offset local − GMT in hours (fractions of an hour to the
// millisecond).
QDateTime gmtFromLocal(const QDateTime& local, double gmtOffsetHours);

// "yyyy-mmm-dd hh:nn:ss" with English month abbreviations, whatever the locale:
// "2024-Mar-05 14:00:00".
QString clockText(const QDateTime& reading);

// Whole days from 1 January of the reading's year (0 on 1 January), plus 10: the winter
// solstice lies about 10 days before the new year.
double daysSinceSolstice(const QDateTime& reading);
