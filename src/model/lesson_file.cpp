// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/lesson_file.h"

#include "model/bounded_read.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

#include <algorithm>
#include <cmath>

namespace {

// Reads lesson files into a Lesson and writes a Lesson back as JSON. readLessonFile checks the
// path and size, reads the bytes and hands them to parseLesson, which checks format and version
// before it runs the small readers on the other keys. The readers accept an absent key and leave
// their output as it was; for a bad value they record the problem in a Check and return false,
// which stops the reading. A lesson is taken whole or not at all. lessonJson leaves out what is
// unset, so that it reads back as unset.
const QString kFormat = QStringLiteral("vantor-lesson");

// The first problem found, with the key it was found at; reading stops there.
struct Check {
    QString error;
    bool failed() const { return !error.isEmpty(); }
    // Returns false whatever happens, so that a reader can record the problem and leave in one
    // statement. A later call does not replace the first message.
    bool fail(const QString& key, const QString& reason) {
        if (error.isEmpty()) error = key + QStringLiteral(": ") + reason;
        return false;
    }
};

QString quoted(const QString& s) {
    // Text from the file goes into the message, so it is cut to keep the message short whatever
    // the file holds.
    constexpr qsizetype kShown = 40;
    return QStringLiteral("“") + (s.size() > kShown ? s.left(kShown) + QStringLiteral("…") : s) +
           QStringLiteral("”");
}

// An absent key is no error: *out keeps its value and the result is true. A JSON null is not
// absent, and is refused as the wrong type. The readers below treat both cases the same way.
bool readString(const QJsonObject& o, const QString& key, qsizetype maxLength, Check& c,
                QString* out) {
    const QJsonValue v = o.value(key);
    if (v.isUndefined()) return true;
    if (!v.isString()) return c.fail(key, QStringLiteral("a text was expected."));
    // The length is counted in UTF-16 units, so a character outside the basic plane, such as most
    // emoji, counts as two.
    if (v.toString().size() > maxLength)
        return c.fail(key, QStringLiteral("the text is longer than %1 characters.").arg(maxLength));
    *out = v.toString();
    return true;
}

// The choice must match one of the names exactly, including case. The optional stays empty for an
// absent key, which lets the caller tell "not given" from any value that was.
bool readChoice(const QJsonObject& o, const QString& key, const QStringList& choices, Check& c,
                std::optional<QString>* out) {
    const QJsonValue v = o.value(key);
    if (v.isUndefined()) return true;
    if (!v.isString() || !choices.contains(v.toString()))
        return c.fail(
            key, QStringLiteral("expected one of %1.").arg(choices.join(QStringLiteral(", "))));
    *out = v.toString();
    return true;
}

bool readNumber(const QJsonObject& o, const QString& key, const ValueRange& range, Check& c,
                std::optional<double>* out) {
    const QJsonValue v = o.value(key);
    if (v.isUndefined()) return true;
    if (!v.isDouble()) return c.fail(key, QStringLiteral("a number was expected."));
    const double d = v.toDouble();
    // Both ends of the range are allowed values.
    if (!std::isfinite(d) || d < range.min || d > range.max)
        return c.fail(
            key, QStringLiteral("%1 is outside %2 to %3.").arg(d).arg(range.min).arg(range.max));
    *out = d;
    return true;
}

bool readNames(const QJsonObject& o, const QString& key, const QStringList& allowed, Check& c,
               QStringList* out) {
    const QJsonValue v = o.value(key);
    if (v.isUndefined()) return true;
    if (!v.isArray()) return c.fail(key, QStringLiteral("a list of names was expected."));
    const QJsonArray a = v.toArray();
    // Bounds the work before the loop starts. With three allowed names, four entries still pass
    // and may hold a repeat; five are refused.
    if (a.size() > allowed.size() + 1)
        return c.fail(key, QStringLiteral("the list is longer than the names there are."));
    for (const QJsonValue& item : a) {
        if (!item.isString() || !allowed.contains(item.toString()))
            return c.fail(key, item.isString() ? quoted(item.toString()) +
                                                     QStringLiteral(" is not a name known here.")
                                               : QStringLiteral("a list of names was expected."));
        // Repeated names are dropped, and the names stay in the order in which they first appear.
        if (!out->contains(item.toString())) out->append(item.toString());
    }
    return true;
}

// Takes the value itself and not its parent object, because the lesson and each pin have such a
// table. The caller passes the path, so a message can name "values.x" or "pins[0].values.x".
bool readValues(const QJsonValue& v, const QString& key, const LessonRules& rules, Check& c,
                std::map<QString, QString>* out) {
    if (v.isUndefined()) return true;
    if (!v.isObject()) return c.fail(key, QStringLiteral("an object of box values was expected."));
    const QJsonObject values = v.toObject();
    for (auto it = values.begin(); it != values.end(); ++it) {
        const QString name = key + QLatin1Char('.') + it.key();
        const auto box = rules.boxes.find(it.key());
        // Skipped before its type is looked at, so an unknown box may hold any JSON value without
        // failing the lesson.
        if (box == rules.boxes.end()) continue; // a box this program does not have
        if (!it.value().isString())
            return c.fail(name, QStringLiteral("the box's text was expected."));
        const QString text = it.value().toString();
        // The number reader sees at most 200 characters. The next line tests the full length as
        // well, since a longer text could have a readable beginning. What is stored is the text as
        // written, not the number read from it.
        const TypedReading reading = readTypedNumber(text.left(200), box->second);
        if (!reading.valid || text.size() > 200) return c.fail(name, typedProblemText(reading));
        (*out)[it.key()] = text;
    }
    return true;
}

bool readPins(const QJsonObject& o, const LessonRules& rules, Check& c,
              std::vector<LessonPin>* out) {
    const QJsonValue v = o.value(QStringLiteral("pins"));
    if (v.isUndefined()) return true;
    if (!v.isArray()) return c.fail(QStringLiteral("pins"), QStringLiteral("a list was expected."));
    const QJsonArray a = v.toArray();
    // Checked before any pin is read, so a list that is too long is refused as a whole and not cut
    // short.
    if (a.size() > rules.maxPins)
        return c.fail(QStringLiteral("pins"),
                      QStringLiteral("at most %1 orbits can be pinned.").arg(rules.maxPins));
    for (qsizetype i = 0; i < a.size(); ++i) {
        const QString key = QStringLiteral("pins[%1]").arg(i);
        if (!a[i].isObject()) return c.fail(key, QStringLiteral("an object was expected."));
        const QJsonObject pin = a[i].toObject();
        LessonPin p;
        std::optional<QString> planet;
        // readChoice knows only the key "planet". Its message goes into a Check of its own, so
        // that the pin's place can be put in front: "planet: …" becomes "pins[2].planet: …".
        Check sub;
        if (!readChoice(pin, QStringLiteral("planet"), rules.planets, sub, &planet)) {
            c.error = key + QLatin1Char('.') + sub.error;
            return false;
        }
        // An absent planet passes readChoice, but a pin cannot do without one, unlike the lesson
        // itself. Absent values are accepted and leave the pin's table empty.
        if (!planet)
            return c.fail(key + QStringLiteral(".planet"),
                          QStringLiteral("a planet was expected."));
        p.planet = *planet;
        if (!readValues(pin.value(QStringLiteral("values")), key + QStringLiteral(".values"), rules,
                        c, &p.values))
            return false;
        out->push_back(std::move(p));
    }
    return true;
}

bool readBurn(const QJsonObject& o, const LessonRules& rules, Check& c,
              std::optional<LessonBurn>* out) {
    const QJsonValue v = o.value(QStringLiteral("burn"));
    if (v.isUndefined()) return true;
    if (!v.isObject())
        return c.fail(QStringLiteral("burn"), QStringLiteral("an object was expected."));
    const QJsonObject burn = v.toObject();
    // Filled locally and copied to *out only after all three parts were read, so a bad part leaves
    // the burn unset.
    LessonBurn b;
    // Pairs each key with the field it fills, so that one loop applies the same range and the same
    // message prefix to the three parts.
    const std::pair<const char*, double*> parts[] = {
        {"prograde", &b.prograde}, {"normal", &b.normal}, {"radial", &b.radial}};
    for (const auto& [name, field] : parts) {
        std::optional<double> d;
        Check sub;
        // A part that is absent leaves d empty and counts as 0: a burn with only "prograde": 100
        // becomes 100, 0, 0.
        if (!readNumber(burn, QLatin1String(name), rules.burnComponent, sub, &d)) {
            c.error = QStringLiteral("burn.") + sub.error;
            return false;
        }
        *field = d.value_or(0);
    }
    *out = b;
    return true;
}

} // namespace

// The checks go from the outside in: size, JSON, format, version, then the single keys. Each
// relies on the one before, and a foreign file is told apart from a lesson with a bad value. On
// any failure ok is not set and error holds the text to show.
LessonReading parseLesson(const QByteArray& json, const LessonRules& rules) {
    LessonReading r;
    // Repeated here although readLessonFile limits its read, because this function also takes
    // bytes that come from elsewhere.
    if (json.size() > kLessonMaxBytes) {
        r.error = QStringLiteral("The file is larger than a lesson can be (1 MiB).");
        return r;
    }
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &parseError);
    // Valid JSON may still be an array at the top. That parses without an error, so the message
    // then says "not an object" instead of giving the parser's text.
    if (parseError.error != QJsonParseError::NoError || !doc.isObject()) {
        r.error =
            QStringLiteral("The file is not a Vantor lesson: it is not JSON text (%1).")
                .arg(doc.isNull() ? parseError.errorString() : QStringLiteral("not an object"));
        return r;
    }
    const QJsonObject o = doc.object();
    // toString() gives an empty text for a missing key or another type, so those cases fail here
    // too.
    if (o.value(QStringLiteral("format")).toString() != kFormat) {
        r.error = QStringLiteral("The file is not a Vantor lesson: format: “vantor-lesson” was "
                                 "expected.");
        return r;
    }
    const QJsonValue version = o.value(QStringLiteral("version"));
    // JSON has only one kind of number, so wholeness is tested with floor: 1 and 1.0 pass, 1.5 and
    // 0 do not.
    if (!version.isDouble() || version.toDouble() < 1 ||
        version.toDouble() != std::floor(version.toDouble())) {
        r.error = QStringLiteral("version: a whole number from 1 was expected.");
        return r;
    }
    // Tested before the other keys, which a later version may use differently. The comparison
    // stays in double, so a huge version number is not squeezed into an int.
    if (version.toDouble() > kLessonVersion) {
        r.error = QStringLiteral("This lesson was written by a newer Vantor (lesson version %1); "
                                 "this one reads version %2.")
                      .arg(version.toDouble())
                      .arg(kLessonVersion);
        return r;
    }

    // A reference into the result: the readers fill r.lesson in place, which is why a failure has
    // to clear it below.
    Lesson& l = r.lesson;
    Check c;
    // The && chain stops at the first reader that fails, so its order decides which problem is
    // reported when there are several. The value of the whole expression is not used; c carries
    // the outcome.
    readString(o, QStringLiteral("title"), rules.maxTextLength, c, &l.title) &&
        readString(o, QStringLiteral("notes"), rules.maxTextLength, c, &l.notes) &&
        readChoice(o, QStringLiteral("planet"), rules.planets, c, &l.planet) &&
        readChoice(o, QStringLiteral("shapeMode"), rules.shapeModes, c, &l.shapeMode) &&
        readValues(o.value(QStringLiteral("values")), QStringLiteral("values"), rules, c,
                   &l.values) &&
        readNumber(o, QStringLiteral("panX"), rules.panX, c, &l.panX) &&
        readNumber(o, QStringLiteral("panY"), rules.panY, c, &l.panY) &&
        readNumber(o, QStringLiteral("satAngleDeg"), rules.satAngleDeg, c, &l.satAngleDeg) &&
        readNumber(o, QStringLiteral("simTimeSec"), rules.simTimeSec, c, &l.simTimeSec) &&
        readNumber(o, QStringLiteral("speed"), {0, 1e9}, c, &l.speed) &&
        readNames(o, QStringLiteral("windows"), rules.windows, c, &l.windows) &&
        readNames(o, QStringLiteral("hiddenReadouts"), rules.readouts, c, &l.hiddenReadouts) &&
        readPins(o, rules, c, &l.pins) && readBurn(o, rules, c, &l.burn) &&
        readChoice(o, QStringLiteral("style"), rules.styles, c, &l.style);
    // The range given to readNumber is only a coarse limit. The speed must also equal an entry of
    // rules.speeds exactly, so a value between two entries is refused.
    if (!c.failed() && l.speed &&
        std::find(rules.speeds.begin(), rules.speeds.end(), *l.speed) == rules.speeds.end())
        c.fail(QStringLiteral("speed"),
               QStringLiteral("%1 is not one of the speeds.").arg(*l.speed));
    const QJsonValue playing = o.value(QStringLiteral("playing"));
    // Only a JSON true or false is taken; 1 or "true" is refused. An absent key leaves l.playing
    // as it was.
    if (!c.failed() && !playing.isUndefined()) {
        if (!playing.isBool())
            c.fail(QStringLiteral("playing"), QStringLiteral("true or false was expected."));
        else
            l.playing = playing.toBool();
    }
    if (c.failed()) {
        // Drops what was read before the problem, such as a good title ahead of a bad planet, so
        // that no caller can apply half a lesson.
        r.lesson = Lesson();
        r.error = QStringLiteral("The lesson was not opened: ") + c.error;
        return r;
    }
    r.ok = true;
    return r;
}

// Each check has its own message, which shows the file's name without its folder. A failure here
// returns before anything is parsed.
LessonReading readLessonFile(const QString& path, const LessonRules& rules) {
    LessonReading r;
    const QFileInfo info(path);
    const QString name = info.fileName();
    // QFileInfo follows links, so a link whose target is gone is reported as not existing.
    if (!info.exists()) {
        r.error = QStringLiteral("%1 does not exist.").arg(name);
        return r;
    }
    // A folder, a device or a FIFO is no lesson, and reading one might never end.
    if (!info.isFile()) {
        r.error = QStringLiteral("%1 is not a file.").arg(name);
        return r;
    }
    // Gives an oversized file a clear message without reading it. The file can still grow before
    // it is read, so the same limit is passed to the read below.
    if (info.size() > kLessonMaxBytes) {
        r.error = QStringLiteral("%1 is larger than a lesson can be (1 MiB).").arg(name);
        return r;
    }
    // One bounded read that cannot block (a link to a FIFO or to /proc/kmsg is refused).
    QByteArray bytes;
    if (!readBoundedFile(path, kLessonMaxBytes, &bytes)) {
        r.error = QStringLiteral("%1 could not be read.").arg(name);
        return r;
    }
    return parseLesson(bytes, rules);
}

// The counterpart of parseLesson: the keys and their types must match what the readers there
// expect, so a change to one needs the same change in the other.
QByteArray lessonJson(const Lesson& l) {
    QJsonObject o;
    // QJsonObject keeps its keys sorted, so the order of these inserts does not show in the
    // written text.
    o.insert(QStringLiteral("format"), kFormat);
    o.insert(QStringLiteral("version"), kLessonVersion);
    o.insert(QStringLiteral("title"), l.title);
    o.insert(QStringLiteral("notes"), l.notes);
    // Unset optionals get no key at all. Writing null instead would make the reader refuse the
    // file.
    if (l.planet) o.insert(QStringLiteral("planet"), *l.planet);
    if (l.shapeMode) o.insert(QStringLiteral("shapeMode"), *l.shapeMode);
    // Used for the lesson's own table and for each pin's, so both have the form readValues takes:
    // box name to text.
    auto valuesObject = [](const std::map<QString, QString>& values) {
        QJsonObject v;
        for (const auto& [box, text] : values)
            v.insert(box, text);
        return v;
    };
    if (!l.values.empty()) o.insert(QStringLiteral("values"), valuesObject(l.values));
    // Writes a number only when it is set; a set 0 is written and stays distinct from unset.
    auto number = [&o](const char* key, const std::optional<double>& d) {
        if (d) o.insert(QLatin1String(key), *d);
    };
    number("panX", l.panX);
    number("panY", l.panY);
    number("satAngleDeg", l.satAngleDeg);
    number("simTimeSec", l.simTimeSec);
    number("speed", l.speed);
    if (l.playing) o.insert(QStringLiteral("playing"), *l.playing);
    // An empty list is left out, and reads back as an empty list because the reader leaves its
    // output alone.
    if (!l.windows.isEmpty())
        o.insert(QStringLiteral("windows"), QJsonArray::fromStringList(l.windows));
    if (!l.hiddenReadouts.isEmpty())
        o.insert(QStringLiteral("hiddenReadouts"), QJsonArray::fromStringList(l.hiddenReadouts));
    if (!l.pins.empty()) {
        QJsonArray pins;
        for (const LessonPin& p : l.pins) {
            QJsonObject pin;
            pin.insert(QStringLiteral("planet"), p.planet);
            // Written even when empty, unlike the lesson's own table; readValues accepts an empty
            // object.
            pin.insert(QStringLiteral("values"), valuesObject(p.values));
            pins.append(pin);
        }
        o.insert(QStringLiteral("pins"), pins);
    }
    // All three parts are written, zeros included, so a burn of 0, 0, 0 still reads back as a burn
    // and not as none.
    if (l.burn) {
        QJsonObject burn;
        burn.insert(QStringLiteral("prograde"), l.burn->prograde);
        burn.insert(QStringLiteral("normal"), l.burn->normal);
        burn.insert(QStringLiteral("radial"), l.burn->radial);
        o.insert(QStringLiteral("burn"), burn);
    }
    if (l.style) o.insert(QStringLiteral("style"), *l.style);
    return QJsonDocument(o).toJson(QJsonDocument::Indented);
}
