// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/lesson_file.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QString>

#include <utility>
#include <vector>

class KeplerViews;
class MainWindow;
class QAction;
class QLineEdit;
class QMenu;
class ReadoutConcealment;

// Lessons a teacher prepares and the undo history of the set-up. It works the window as a
// student would, through its controls by name: the boxes' applied texts, the sliders, the
// Planet menu, the playback buttons; so it sees the set-up exactly as the readouts do.
//
// The set-up is what undo restores: the planet, the shape mode, the applied texts of the eleven
// boxes and the two pan bars. The satellite's motion is not part of it. Every change the window
// reports (simulationUpdated, once per turn of the event loop) is compared with the set-up last
// seen: a change is one undo step, and further changes of the same single control within a
// second (a held key, a drag) join that step.
class LessonController : public QObject {
    Q_OBJECT
public:
    explicit LessonController(MainWindow* window);

    // The whole lesson as the program stands now (title and notes: the lesson last opened).
    Lesson capture() const;
    // Replaces the set-up with the lesson's, as one undoable step.
    void apply(const Lesson& lesson);
    // What a lesson may hold in this program: the boxes' ranges, the planets, windows, readouts.
    LessonRules rules() const;

    // File > Open Lesson and Save Lesson without their dialogs; false with the reason in
    // lastError() (empty after a success).
    bool openLesson(const QString& path);
    bool saveLesson(const QString& path);
    // File > Export Orbit Table… without its dialog: the current orbit's revolution as CSV.
    bool exportOrbitTable(const QString& path);
    QString lastError() const { return lastError_; }
    QString currentFile() const { return currentFile_; }
    // View > Hide Readouts and Reveal All; which readouts are hidden is part of a lesson.
    ReadoutConcealment* readouts() const { return readouts_; }

    // Takes in the changes made since the last turn of the event loop now (the window reports
    // them at the next one). The first call, at the first report after start-up, only notes
    // where the set-up starts.
    void noteChanges();

    bool canUndo() const { return !undo_.empty(); }
    bool canRedo() const { return !redo_.empty(); }
    void undo();
    void redo();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The undoable part of a lesson.
    Lesson setUp() const;
    void applySetUp(const Lesson& setUp);
    void buildMenus();
    void refreshActions();
    void fillRecentMenu();
    void showFailure(const QString& title);
    void showNotes(const Lesson& lesson);
    bool writeFile(const QString& path, const QByteArray& bytes);
    QLineEdit* box(const QString& name) const;

    MainWindow* w_;
    std::vector<std::pair<QString, QPointer<QLineEdit>>> boxes_; // by name, in allBoxes' order
    QPointer<KeplerViews> kepler_;
    Lesson current_; // the set-up as last seen
    std::vector<Lesson> undo_, redo_;
    QString lastChangedKey_; // the one control the newest undo step changed, if one
    QElapsedTimer sinceLastChange_;
    int applying_ = 0;
    bool started_ = false;
    QString title_, notes_; // of the lesson last opened
    QString currentFile_;
    QString lastError_;
    QAction* mnUndo_ = nullptr;
    QAction* mnRedo_ = nullptr;
    QMenu* mnRecent_ = nullptr;
    ReadoutConcealment* readouts_ = nullptr;
};
