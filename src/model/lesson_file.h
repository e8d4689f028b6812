// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/typed_number.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <map>
#include <optional>
#include <vector>

// A lesson file (.vantor): a teacher's prepared set-up, as JSON with "format": "vantor-lesson"
// and "version": 1. Every key but format and version may be left out: what a lesson leaves out
// starts as the program starts it.
//
// Reading never trusts the file: it must be a regular file under 1 MiB and valid JSON; unknown
// keys are ignored; a newer version is refused; every value is checked against what the program
// accepts (the same ranges as typed text). A file with any bad value is refused whole, with a
// sentence naming the first bad key and the reason, so that opening it changes nothing.

inline constexpr int kLessonVersion = 1;
inline constexpr qint64 kLessonMaxBytes = 1024 * 1024;

struct LessonPin {
    QString planet;
    std::map<QString, QString> values; // box object name -> applied text
    friend bool operator==(const LessonPin&, const LessonPin&) = default;
};

struct LessonBurn {
    double prograde = 0, normal = 0, radial = 0; // km/s
    friend bool operator==(const LessonBurn&, const LessonBurn&) = default;
};

struct Lesson {
    QString title;
    QString notes;
    std::optional<QString> planet;     // the Planet menu's name: "Earth", …
    std::optional<QString> shapeMode;  // "Apsis", "E" or "Axis"
    std::map<QString, QString> values; // box object name ("txtPeri", …, "txtZoom") -> applied text
    std::optional<double> panX, panY;  // the pan bars' values
    std::optional<double> satAngleDeg;
    std::optional<double> simTimeSec;
    std::optional<double> speed;
    std::optional<bool> playing;
    QStringList windows;        // object names of the open windows
    QStringList hiddenReadouts; // object names
    std::vector<LessonPin> pins;
    std::optional<LessonBurn> burn;
    std::optional<QString> style; // "Classic", "Smooth" or "Projector"
    friend bool operator==(const Lesson&, const Lesson&) = default;
};

// What the program accepts in a lesson; the window fills it from its own tables.
struct LessonRules {
    std::map<QString, ValueRange> boxes; // every box a lesson may set, with its range
    QStringList planets;
    QStringList shapeModes{QStringLiteral("Apsis"), QStringLiteral("E"), QStringLiteral("Axis")};
    QStringList windows;
    QStringList readouts;
    QStringList styles{QStringLiteral("Classic"), QStringLiteral("Smooth"),
                       QStringLiteral("Projector")};
    ValueRange panX{-1e9, 1e9}, panY{-1e9, 1e9};
    ValueRange satAngleDeg{-1e6, 1e6};
    ValueRange simTimeSec{-1e13, 1e13};
    std::vector<double> speeds{0.25, 0.5, 1, 2, 4, 8, 16};
    ValueRange burnComponent{-5, 5, false, "km/s"};
    int maxPins = 6;
    qsizetype maxTextLength = 100000; // title and notes, characters
};

struct LessonReading {
    bool ok = false;
    Lesson lesson;
    QString error; // one sentence when !ok: "values.txtPeri: Expected a number from …"
};

// The lesson in `json`, checked against `rules`.
LessonReading parseLesson(const QByteArray& json, const LessonRules& rules);

// The file at `path`, read only if it is a regular file under kLessonMaxBytes, then parsed.
LessonReading readLessonFile(const QString& path, const LessonRules& rules);

// The lesson as JSON: keys in a fixed order, so the same lesson always gives the same bytes.
QByteArray lessonJson(const Lesson& lesson);
