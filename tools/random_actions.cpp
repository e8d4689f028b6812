// SPDX-License-Identifier: GPL-3.0-or-later
// Drives the main window with random actions for a while, as a restless class might: menu
// entries, sliders, typed text (numbers, nonsense, hostile text) applied with Enter, keys sent
// to whatever has the focus, window sizes from tiny to 32 767², views saved under odd names.
// Built with the program; run under the sanitizer build to look for crashes and reports:
//
//   random_actions [SECONDS] [SEED]      (default 60 s, seed from the clock)
//
// Prints the number of each kind of action done. Links and programs the window would start
// (web and mail links, the system-information program) are caught, not opened; a modal box
// that opens is closed again.

#include "ui/main_window.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMenu>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <cstdio>
#include <map>
#include <string>

namespace {

class Sink : public QObject {
    Q_OBJECT
public slots:
    void open(const QUrl&) { ++opened; }

public:
    int opened = 0;
};

const char* const kTexts[] = {
    "600",
    "3200",
    "0",
    "-5",
    "0.5",
    "0,5",
    "-0.2",
    "0.99",
    "1",
    "1e308",
    "-1e308",
    "nan",
    "inf",
    "",
    " ",
    "abc",
    "99999999",
    "5000",
    "300",
    "12000",
    "15000",
    "90",
    "-180",
    "360",
    "2",
    "0.1",
    "<b>x</b>",
    "1,000.5",
    "\xE2\x80\xAE"
    "1234",
    "1e-320",
};

QString hostileText(QRandomGenerator& rng) {
    switch (rng.bounded(4)) {
    case 0:
        return QLatin1Char('1') + QString(rng.bounded(1, 30000), QChar(0x0301));
    case 1:
        return QString(rng.bounded(1, 5000), QChar(0x200D));
    case 2:
        return QString(rng.bounded(1, 50000), QLatin1Char('9'));
    default:
        return QString::fromUtf8(kTexts[rng.bounded(int(std::size(kTexts)))])
            .repeated(rng.bounded(1, 50));
    }
}

template <typename T> T* pick(QRandomGenerator& rng, const QList<T*>& from) {
    return from.isEmpty() ? nullptr : from[rng.bounded(int(from.size()))];
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const double seconds = argc > 1 ? QString::fromLocal8Bit(argv[1]).toDouble() : 60;
    const quint32 seed = argc > 2 ? QString::fromLocal8Bit(argv[2]).toUInt()
                                  : static_cast<quint32>(QDateTime::currentMSecsSinceEpoch());
    QRandomGenerator rng(seed);
    std::printf("seed %u, %.0f s\n", seed, seconds);
    std::fflush(stdout);
    Sink sink;
    for (const char* scheme : {"http", "https", "mailto", "file"})
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &sink, "open");
    // Modal boxes (a message, a file dialog) would wait for a person: closed at once.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [] {
        if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
    });
    closer.start(50);

    auto window = std::make_unique<MainWindow>();
    window->show();
    QTemporaryDir dir;
    std::map<std::string, long> done;
    QElapsedTimer clock;
    clock.start();
    const Qt::Key keys[] = {
        Qt::Key_Left,     Qt::Key_Right,  Qt::Key_Up,    Qt::Key_Down,        Qt::Key_PageUp,
        Qt::Key_PageDown, Qt::Key_Home,   Qt::Key_End,   Qt::Key_Tab,         Qt::Key_Backtab,
        Qt::Key_Return,   Qt::Key_Escape, Qt::Key_Space, Qt::Key_BracketLeft, Qt::Key_BracketRight,
        Qt::Key_F1,       Qt::Key_F11,    Qt::Key_1,     Qt::Key_Minus,       Qt::Key_Period,
        Qt::Key_Comma,    Qt::Key_A,      Qt::Key_Z,     Qt::Key_Backspace,   Qt::Key_Delete};
    while (clock.elapsed() < seconds * 1000) {
        MainWindow& w = *window;
        switch (rng.bounded(9)) {
        case 0: { // a menu entry; those that open a dialog (named with "…") and Quit are left
            QList<QAction*> actions;
            for (QMenu* menu : w.findChildren<QMenu*>())
                for (QAction* a : menu->actions())
                    if (a->isEnabled() && !a->isSeparator() && !a->menu() &&
                        !a->text().endsWith(QChar(0x2026)) &&
                        !a->text().endsWith(QLatin1String("...")) &&
                        a->objectName() != QLatin1String("mnQuit"))
                        actions << a;
            if (QAction* a = pick(rng, actions)) {
                a->trigger();
                ++done["menu entries"];
            }
            break;
        }
        case 1: { // a slider
            QList<QScrollBar*> bars;
            for (QScrollBar* b : w.findChildren<QScrollBar*>())
                if (b->isVisible()) bars << b;
            if (QScrollBar* b = pick(rng, bars)) {
                b->setValue(rng.bounded(b->minimum(), b->maximum() + 1));
                ++done["slider moves"];
            }
            break;
        }
        case 2:
        case 3: { // text typed into a box and applied
            QList<QLineEdit*> boxes;
            for (QLineEdit* b : w.findChildren<QLineEdit*>())
                if (b->isVisible() && !b->isReadOnly()) boxes << b;
            if (QLineEdit* b = pick(rng, boxes)) {
                b->setFocus();
                b->selectAll();
                const QString text =
                    rng.bounded(3) == 0
                        ? hostileText(rng)
                        : QString::fromUtf8(kTexts[rng.bounded(int(std::size(kTexts)))]);
                b->insert(text);
                emit b->textEdited(b->text());
                QTest::keyClick(b, Qt::Key_Return);
                if (rng.bounded(4) == 0) {
                    // The tool tip a hover would show.
                    QHelpEvent hover(QEvent::ToolTip, QPoint(3, 3), b->mapToGlobal(QPoint(3, 3)));
                    QApplication::sendEvent(b, &hover);
                }
                ++done["texts applied"];
            }
            break;
        }
        case 4: { // a key to whatever has the focus
            QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &w;
            const Qt::KeyboardModifiers mods = rng.bounded(5) == 0   ? Qt::ControlModifier
                                               : rng.bounded(5) == 0 ? Qt::ShiftModifier
                                                                     : Qt::NoModifier;
            QTest::keyClick(target, keys[rng.bounded(int(std::size(keys)))], mods);
            ++done["keys"];
            break;
        }
        case 5: { // a button
            QList<QAbstractButton*> buttons;
            for (QAbstractButton* b : w.findChildren<QAbstractButton*>())
                if (b->isVisible() && b->isEnabled()) buttons << b;
            if (QAbstractButton* b = pick(rng, buttons)) {
                b->click();
                ++done["buttons"];
            }
            break;
        }
        case 6: { // the window's size
            const int sizes[] = {100, 700, 1238, 2000, 4000, 32767};
            w.resize(sizes[rng.bounded(6)], sizes[rng.bounded(6)]);
            ++done["window sizes"];
            break;
        }
        case 7: { // a view saved under a name of some kind
            const char* names[] = {"v.png", "v.jpg", "v.BMP",        "v.xyz",
                                   "dot.",  "v",     "no/such/v.png"};
            w.saveView(dir.filePath(QString::fromLatin1(names[rng.bounded(7)])));
            ++done["views saved"];
            break;
        }
        default: { // time passes: the timers run
            QElapsedTimer t;
            t.start();
            while (t.elapsed() < 20)
                QApplication::processEvents(QEventLoop::AllEvents, 5);
            ++done["pauses"];
            break;
        }
        }
        QApplication::processEvents();
        if (!window->isVisible()) { // closed by a key (Escape in full screen, Ctrl+Q)
            window = std::make_unique<MainWindow>();
            window->show();
            ++done["windows reopened"];
        }
    }
    long total = 0;
    for (const auto& [kind, n] : done) {
        std::printf("%-18s %ld\n", kind.c_str(), n);
        total += n;
    }
    std::printf("%-18s %ld (links caught: %d)\n", "all actions", total, sink.opened);
    window.reset();
    for (const char* scheme : {"http", "https", "mailto", "file"})
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    return 0;
}

#include "random_actions.moc"
