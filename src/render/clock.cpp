// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/clock.h"

#include <algorithm>
#include <cmath>

namespace {

// Supplies clock readings from a replaceable source and converts them for display. tutorialClock
// returns the clock last set, or the system clock while the pointer is null. wallClock builds the
// readings that gmtFromLocal shifts and clockText prints.
const TutorialClock* g_clock = nullptr;

} // namespace

QDateTime wallClock(QDate date, QTime time) {
    // Whole seconds only: the clock page shows seconds, and the spin angle counts whole seconds.
    const QTime whole(time.hour(), time.minute(), time.second());
    // Local wall time is labelled UTC so that later shifts are plain arithmetic, without daylight
    // saving jumps.
    return QDateTime(date, whole, Qt::UTC);
}

QDateTime SystemClock::localNow() const {
    const QDateTime now = QDateTime::currentDateTime();
    return wallClock(now.date(), now.time());
}

double SystemClock::utcOffsetHours() const {
    return QDateTime::currentDateTime().offsetFromUtc() / 3600.0;
}

void FixedClock::set(QDate date, QTime time) {
    now_ = wallClock(date, time);
}

const TutorialClock& tutorialClock() {
    static const SystemClock system;
    return g_clock ? *g_clock : system;
}

void setTutorialClock(const TutorialClock* clock) {
    // Only the pointer is kept, so the clock must outlive its use here; null restores the system
    // clock.
    g_clock = clock;
}

int secondsSinceMidnight(const QDateTime& reading) {
    return reading.time().msecsSinceStartOfDay() / 1000;
}

double clampGmtOffset(double hours) {
    if (std::isnan(hours)) return 0;
    return std::clamp(hours, -kMaxGmtOffsetHours, kMaxGmtOffsetHours);
}

int gmtOffsetSliderValue(double utcOffsetHours) {
    if (!std::isfinite(utcOffsetHours)) return 0;
    // Halves round away from zero: 5.5 gives 6 and -3.5 gives -4.
    return static_cast<int>(std::clamp(std::lround(utcOffsetHours), -24L, 24L));
}

QDateTime gmtFromLocal(const QDateTime& local, double gmtOffsetHours) {
    const double ms = clampGmtOffset(gmtOffsetHours) * 3600.0 * 1000.0;
    // Offset 5.5 takes off 19,800,000 ms, so 10:00 local becomes 04:30.
    return local.addMSecs(-static_cast<qint64>(std::llround(ms)));
}

QString clockText(const QDateTime& reading) {
    static const char* const kMonths[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                            "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const QDate d = reading.date();
    const QTime t = reading.time();
    // Must precede the month lookup, since an invalid date has month 0 and would index -1.
    if (!d.isValid() || !t.isValid()) return QStringLiteral("N/A");
    return QString::asprintf("%04d-%s-%02d %02d:%02d:%02d", d.year(), kMonths[d.month() - 1],
                             d.day(), t.hour(), t.minute(), t.second());
}

double daysSinceSolstice(const QDateTime& reading) {
    return reading.date().dayOfYear() - 1 + 10;
}
