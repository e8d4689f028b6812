// SPDX-License-Identifier: GPL-3.0-or-later
// Keyboard use and assistive technology for the main window: focus and Tab order, a visible
// focus frame, accessible names and descriptions, caption buddies, menu mnemonics, and the
// classroom keys (Space plays and pauses, Left and Right step, + and - zoom, F10 opens the
// menu bar).

#include "model/display_mode.h"
#include "ui/link_label.h"
#include "ui/main_window.h"
#include "ui/picture_box.h"
#include "ui/rich_text_pane.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>

namespace {

// A frame drawn around the control that has the keyboard focus, on top of its neighbours, so
// that sliders and buttons show their focus whatever the style draws.
class FocusFrame : public QWidget {
public:
    // A child of the window itself, above the client area and outside the scaled layout of
    // its controls.
    FocusFrame(MainWindow* window, QWidget* client)
        : QWidget(window), window_(window), client_(client) {
        setObjectName(QStringLiteral("focusFrame"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        hide();
        connect(qApp, &QApplication::focusChanged, this,
                [this](QWidget*, QWidget* now) { follow(now); });
    }

    void follow(QWidget* w) {
        QWidget* client = client_;
        if (followed_) followed_->removeEventFilter(this);
        followed_ = nullptr;
        if (!w || w == this || w->window() != window_ || !client->isAncestorOf(w) ||
            qobject_cast<RichTextPane*>(w)) {
            hide();
            return;
        }
        // The frame moves with its control (a scaled window moves and resizes every control).
        followed_ = w;
        w->installEventFilter(this);
        const QRect r(w->mapTo(window_, QPoint(0, 0)), w->size());
        setGeometry(r.adjusted(-2, -2, 2, 2));
        raise();
        show();
        update();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type t = event->type();
        if (watched == followed_ &&
            (t == QEvent::Move || t == QEvent::Resize || t == QEvent::Hide || t == QEvent::Show))
            QMetaObject::invokeMethod(
                this, [this] { follow(followed_ && followed_->isVisible() ? followed_ : nullptr); },
                Qt::QueuedConnection);
        return false;
    }

    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setPen(QPen(QColor(0, 90, 200), 2));
        p.drawRect(rect().adjusted(1, 1, -1, -1));
    }

private:
    MainWindow* window_;
    QWidget* client_;
    QPointer<QWidget> followed_;
};

// The classroom keys, seen before the control with the focus: Space, Left, Right, + and -
// act on the window unless the focused control uses the key itself (a box edits with all of
// them, a slider moves with the arrows, a button or a link is pressed by Space). Enter presses
// the focused button.
class ClassroomKeys : public QObject {
public:
    ClassroomKeys(MainWindow* window, const MainWindowControls& controls)
        : QObject(window), w_(window), c_(controls) {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* target, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        auto* widget = qobject_cast<QWidget*>(target);
        // The window and its controls; not the menu bar, whose arrows walk the menus.
        if (!widget || (widget != w_ && !w_->centralWidget()->isAncestorOf(widget))) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        const Qt::KeyboardModifiers mods =
            key->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
        if (mods != Qt::NoModifier) return false;
        const bool box = qobject_cast<QLineEdit*>(widget) != nullptr;
        const bool slider = qobject_cast<QScrollBar*>(widget) != nullptr;
        const bool pane = qobject_cast<RichTextPane*>(widget) != nullptr ||
                          qobject_cast<RichTextPane*>(widget->parentWidget()) != nullptr;
        auto* button = qobject_cast<QAbstractButton*>(widget);
        switch (key->key()) {
        case Qt::Key_Space:
            if (box || button || pane || qobject_cast<LinkLabel*>(widget)) return false;
            (c_.btnPlay->isHidden() ? c_.btnPause : c_.btnPlay)->click();
            return true;
        case Qt::Key_Left:
        case Qt::Key_Right:
            if (box || slider || pane || !paused()) return false;
            (key->key() == Qt::Key_Left ? c_.btnReverse : c_.btnAdvance)->click();
            return true;
        case Qt::Key_Plus:
        case Qt::Key_Equal:
        case Qt::Key_Minus:
            if (box) return false;
            c_.sclZoom->triggerAction(key->key() == Qt::Key_Minus
                                          ? QAbstractSlider::SliderSingleStepSub
                                          : QAbstractSlider::SliderSingleStepAdd);
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (!button) return false;
            button->click();
            return true;
        case Qt::Key_F10:
            w_->menuBar()->setActiveAction(c_.mnFile->menuAction());
            return true;
        default:
            return false;
        }
    }

private:
    bool paused() const {
        return !c_.tmrSat->isActive() && !c_.tmrES2->isActive() && !c_.tmrSunSynch->isActive();
    }
    MainWindow* w_;
    const MainWindowControls& c_;
};

void name(QWidget* w, const QString& name, const QString& description = QString()) {
    w->setAccessibleName(name);
    if (!description.isEmpty()) w->setAccessibleDescription(description);
}

// A caption's slider and box: the caption names both and is the box's buddy.
void nameByCaption(QLabel* caption, QScrollBar* slider, QLineEdit* box) {
    caption->setBuddy(box);
    name(slider, caption->text() + QStringLiteral(" slider"), caption->toolTip());
    name(box, caption->text(), caption->toolTip());
}

void tip(QAbstractButton* b, const QString& name, const QString& toolTip) {
    b->setAccessibleName(name);
    b->setToolTip(toolTip);
}

// The views' descriptions are kept up to date while assistive technology listens; when it
// starts listening they are brought up to date at once.
class DescriptionListener : public QAccessible::ActivationObserver {
public:
    explicit DescriptionListener(MainWindow* window)
        : window_(window), listening_(QAccessible::isActive()) {
        QAccessible::installActivationObserver(this);
    }
    ~DescriptionListener() override { QAccessible::removeActivationObserver(this); }
    void accessibilityActiveChanged(bool active) override {
        listening_ = active;
        if (active) window_->describeViews();
    }
    bool listening() const { return listening_; }

private:
    MainWindow* window_;
    bool listening_;
};

} // namespace

void MainWindow::setUpKeyboardAccess() {
    describer_ = std::make_unique<DescriptionListener>(this);
    new ClassroomKeys(this, *this);
    new FocusFrame(this, centralWidget());

    // Sliders take the focus (arrows: small step, Page Up/Down: large step, Home/End: the
    // ends); so do the corner button and the links.
    // A horizontal scroll bar's keys run right to left by default: Right and Page Up would
    // lower the value.
    for (QScrollBar* b : findChildren<QScrollBar*>()) {
        b->setFocusPolicy(Qt::StrongFocus);
        if (b->orientation() == Qt::Horizontal) b->setInvertedControls(false);
    }
    Command1->setFocusPolicy(Qt::StrongFocus);

    // Names, descriptions and buddies.
    for (const ValueRow& r : valueRows())
        nameByCaption(this->*r.caption, this->*r.bar, this->*r.box);
    name(sclLR, QStringLiteral("Pan left or right slider"),
         QStringLiteral("Moves the orbit view left or right."));
    name(sclUD, QStringLiteral("Pan up or down slider"),
         QStringLiteral("Moves the orbit view up or down."));
    name(btnApsisCalculate, QStringLiteral("Calculate"),
         QStringLiteral("Calculates the orbit from its periapsis and apoapsis."));
    name(btnECalculate, QStringLiteral("Calculate"),
         QStringLiteral("Calculates the orbit from its periapsis and eccentricity."));
    name(btnAxisCalculate, QStringLiteral("Calculate"),
         QStringLiteral("Calculates the orbit from its semi-minor and semi-major axes."));
    tip(btnReverse, QStringLiteral("Reverse"),
        QStringLiteral("Reverse: steps the satellite back (Left while paused)"));
    tip(btnPause, QStringLiteral("Pause"), QStringLiteral("Pause (Space)"));
    tip(btnPlay, QStringLiteral("Play"), QStringLiteral("Play (Space)"));
    tip(btnAdvance, QStringLiteral("Advance"),
        QStringLiteral("Advance: steps the satellite on (Right while paused)"));
    tip(btnBack2, QStringLiteral("Back"), QStringLiteral("Back: the previous tutorial page"));
    tip(btnNext2, QStringLiteral("Next"), QStringLiteral("Next: the next tutorial page"));
    tip(Command1, QStringLiteral("Recentre the view"),
        QStringLiteral("Recentres the orbit view, undoing any pan."));
    name(lblOrbitalEnergy1, lblOrbitalEnergy1->text(),
         QStringLiteral("Shows the note on orbital energies in the help pane."));
    name(lblReturnToTutorial, lblReturnToTutorial->text());
    name(picOrbits, QStringLiteral("Orbit view"));
    name(picDemo, QStringLiteral("Tutorial diagram"));
    name(txtHelp, QStringLiteral("Help text"));

    // Tab follows the screen row by row (each slider, its box, then the row's Calculate),
    // group by group, then playback, then the tutorial controls.
    QWidget* const chain[] = {
        sclPeri,
        txtPeri,
        sclApo,
        txtApo,
        btnApsisCalculate,
        sclPeriE,
        txtPeriE,
        sclE,
        txtE,
        btnECalculate,
        sclSMinAxis,
        txtSMinAxis,
        sclSMajAxis,
        txtSMajAxis,
        btnAxisCalculate,
        sclIncl,
        txtIncl,
        sclRot,
        txtRot,
        sclARGP,
        txtARGP,
        lblOrbitalEnergy1,
        sclView,
        txtView,
        sclZoom,
        txtZoom,
        sclLR,
        sclUD,
        Command1,
        btnReverse,
        btnPause,
        btnPlay,
        btnAdvance,
        sclViewD,
        txtViewD,
        btnBack2,
        btnNext2,
        sclRange,
        txtRange,
        lblReturnToTutorial,
        txtHelp,
    };
    for (size_t i = 1; i < std::size(chain); ++i)
        setTabOrder(chain[i - 1], chain[i]);
    // The window opens with the first slider focused (not the help pane, made first).
    sclPeri->setFocus(Qt::OtherFocusReason);

    // Mnemonics on every menu and entry; the keys of the classroom.
    const std::pair<QAction*, const char*> mnemonics[] = {
        {mnFile->menuAction(), "&File"},
        {mnView->menuAction(), "&View"},
        {mnMovies->menuAction(), "&Demos"},
        {mnTutorials->menuAction(), "&Tutorials"},
        {mnPlanet->menuAction(), "&Planet"},
        {mnHelp->menuAction(), "&Help"},
        {mnViewSatellite, "&Satellite"},
        {mnOrbitalEnergy, "Orbital &Energy"},
        {mnES2, "&Earth-Sun Orbit"},
        {mnSunSynch, "&Sun Synchronous Orbit"},
        {mnGeo, "&Geosynchronous Orbit"},
        {mnMoly, "&Molniya Orbit"},
        {mnSatelliteTracking, "&Reference Frames"},
        {mnTimeStandards, "&Time Standards"},
        {mnMercury, "Mer&cury"},
        {mnVenus, "&Venus"},
        {mnEarth, "&Earth"},
        {mnMars, "&Mars"},
        {mnJupiter, "&Jupiter"},
        {mnUserGuide, "&User Guide"},
        {mnAbout, "&About Vantor ..."},
    };
    for (const auto& [action, text] : mnemonics)
        action->setText(QString::fromUtf8(text));
    mnUserGuide->setShortcut(QKeySequence::HelpContents);
    mnQuit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    describeViews();
}

namespace {

QChar mnemonicOf(const QString& text) {
    for (qsizetype i = text.indexOf(u'&'); i >= 0 && i + 1 < text.size();
         i = text.indexOf(u'&', i + 2))
        if (text.at(i + 1) != u'&') return text.at(i + 1).toLower();
    return QChar();
}

// Entries added without a mnemonic get one: the first letter or digit, word starts first,
// that no other entry of the menu uses.
void completeMnemonics(QMenu* menu) {
    QList<QChar> used;
    for (const QAction* a : menu->actions())
        if (const QChar c = mnemonicOf(a->text()); !c.isNull()) used << c;
    for (QAction* a : menu->actions()) {
        if (a->isSeparator()) continue;
        if (a->menu()) completeMnemonics(a->menu());
        QString text = a->text();
        if (!mnemonicOf(text).isNull()) continue;
        qsizetype pick = -1;
        for (int pass = 0; pass < 2 && pick < 0; ++pass)
            for (qsizetype i = 0; i < text.size() && pick < 0; ++i) {
                const bool wordStart = i == 0 || text.at(i - 1) == u' ';
                const QChar c = text.at(i).toLower();
                if (c.isLetterOrNumber() && (pass == 1 || wordStart) && !used.contains(c)) pick = i;
            }
        if (pick < 0) continue;
        used << text.at(pick).toLower();
        text.insert(pick, u'&');
        a->setText(text);
    }
}

} // namespace

void MainWindow::completeMenuMnemonics() {
    for (QAction* m : menuBar()->actions())
        if (m->menu()) completeMnemonics(m->menu());
}

void MainWindow::describeViews() {
    // Joining the readouts at every step is work nobody reads while no client listens.
    if (!static_cast<const DescriptionListener&>(*describer_).listening() &&
        !QAccessible::isActive())
        return;
    // The orbit view: the planet, the orbit's period, the satellite's position readouts.
    QStringList parts{lblPlanet->text(), lblOutput[0]->text()};
    for (int i : {9, 10, 11, 12, 13, 15, 16})
        parts << lblOutput[i]->text();
    const QString orbits = parts.join(QStringLiteral("; "));
    if (picOrbits->accessibleDescription() != orbits) picOrbits->setAccessibleDescription(orbits);

    // The diagram: the tutorial page's title.
    const QString& page = st_.DemoName;
    QString title;
    if (page == demoPage::Demo0)
        title = QStringLiteral("Reference Frames: the celestial sphere");
    else if (page == demoPage::Demo1)
        title = QStringLiteral("Reference Frames: the planet seen from above its pole");
    else if (page == demoPage::Demo2)
        title = QStringLiteral("Reference Frames: right ascension and declination");
    else if (page == demoPage::Demo3)
        title = QStringLiteral("Reference Frames: longitude and latitude");
    else if (page == demoPage::Demo31)
        title = QStringLiteral("Time Standards: the solar day and the sidereal day");
    else if (page == demoPage::Demo32)
        title = QStringLiteral("Time Standards: GMT and local time");
    if (picDemo->accessibleDescription() != title) picDemo->setAccessibleDescription(title);
}
