// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/user_guide_window.h"
#include "ui/design_units.h"

#include "ui/icons.h"
#include "ui/link_label.h"
#include "ui/rich_text_pane.h"
#include "ui/secondary_window.h"

#include <QEvent>

#include <algorithm>

namespace {

constexpr int kClientWidth = 6255; // twips: 417 × 665 pixels
constexpr int kClientHeight = 9975;
constexpr QPoint kPlace(826, 64); // screen pixels, top-left corner of the frame

// The seven topic links, each opening its document in the pane.
struct Topic {
    LinkLabel* UserGuideWindow::*member;
    const char* name;
    const char* caption;
    int left, top, width, height; // twips
    void (UserGuideWindow::*handler)();
    const char* document;
};
using G = UserGuideWindow;
const Topic kTopics[] = {
    {&G::lblIntroduction, "lblIntroduction", "Introduction", 120, 120, 1035, 225,
     &G::lblIntroduction_Click, "Introduction.rtf"},
    {&G::lblTerminology, "lblTerminology", "Terminology", 1470, 120, 900, 210,
     &G::lblTerminology_Click, "Terminology.rtf"},
    {&G::lblMainDisplay, "lblMainDisplay", "Main Display", 2820, 120, 1080, 210,
     &G::lblMainDisplay_Click, "MainDisplay.rtf"},
    {&G::lblEnergy, "lblEnergy", "Orbital Energies", 4170, 120, 1320, 210, &G::lblEnergy_Click,
     "Energy.rtf"},
    {&G::lblOrbitShape, "lblOrbitShape", "Orbit Shape", 120, 360, 960, 210, &G::lblOrbitShape_Click,
     "OrbitShape.rtf"},
    {&G::lblOrbitPosition, "lblOrbitPosition", "Orbit Position", 1470, 360, 1125, 210,
     &G::lblOrbitPosition_Click, "OrbitPosition.rtf"},
    {&G::lblOrbitParameters, "lblOrbitParameters", "Orbit Parameters", 2820, 360, 1380, 210,
     &G::lblOrbitParameters_Click, "OrbitParameters.rtf"},
};

} // namespace

UserGuideWindow::UserGuideWindow(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmUserGuide"));
    setWindowTitle(QStringLiteral("User Guide"));
    setWindowIcon(vantorIcon());

    for (const Topic& t : kTopics) {
        auto* label = new LinkLabel(QString::fromLatin1(t.caption), this);
        label->setObjectName(QString::fromLatin1(t.name));
        label->setGeometry(twipRect(t.left, t.top, t.width, t.height));
        label->setLinkLook();
        connect(label, &LinkLabel::clicked, this, t.handler);
        this->*t.member = label;
    }

    txtHelp = new RichTextPane(this);
    txtHelp->setObjectName(QStringLiteral("txtHelp"));
    txtHelp->setAccessibleName(QStringLiteral("User guide text"));
    txtHelp->setGeometry(twipRect(120, 840, 6000, 9000));

    resize(tw(kClientWidth), tw(kClientHeight));
    // Small enough to get out of the way, large enough that the pane stays usable.
    setMinimumSize(kMinPaneWidth + kWidthAllowance - kFrameWidth,
                   kMinPaneHeight + kHeightAllowance - kFrameHeight);
    setAttribute(Qt::WA_DeleteOnClose);
    secondaryWindow::addCloseKeys(this);
    Form_Load();
}

void UserGuideWindow::Form_Load() {
    move(kPlace);
}

void UserGuideWindow::Form_Activate() {
    // Deliberately nothing: a student who clicks into the main window to try what a topic
    // explains and comes back finds the topic where they left it. The Introduction is shown
    // when the window is opened or brought forward from the Help menu (openFromHelpMenu).
}

void UserGuideWindow::openFromHelpMenu() {
    lblIntroduction_Click();
    if (isMinimized()) setWindowState(windowState() & ~Qt::WindowMinimized);
    if (!isVisible()) fitToScreen();
    show();
    raise();
    activateWindow();
}

void UserGuideWindow::fitToScreen() {
    // The designed place and size need a screen 826 + 433 px wide and 64 + 704 px high: on a
    // smaller one (a 1280 × 720 projector) the window is made shorter and moved up so that its
    // bottom and its frame stay on the screen.
    secondaryWindow::fitOnScreen(this);
}

void UserGuideWindow::Form_Resize() {
    // The pane fills the window less a fixed allowance for the frame, the title bar and the two
    // rows of links, measured on the outer size. A platform that reports no frame (or none yet)
    // gives the client size; add the design frame so that the design size keeps its margins.
    if (!txtHelp) return; // events of the window under construction
    QSize outer = frameGeometry().size();
    if (outer == size()) outer += QSize(kFrameWidth, kFrameHeight);
    const int w = std::max(kMinPaneWidth, outer.width() - kWidthAllowance);
    const int h = std::max(kMinPaneHeight, outer.height() - kHeightAllowance);
    txtHelp->resize(w, h);
}

void UserGuideWindow::showTopic(int topic) {
    txtHelp->LoadFile(QString::fromLatin1(kTopics[topic].document));
}

void UserGuideWindow::lblIntroduction_Click() {
    showTopic(0);
}
void UserGuideWindow::lblTerminology_Click() {
    showTopic(1);
}
void UserGuideWindow::lblMainDisplay_Click() {
    showTopic(2);
}
void UserGuideWindow::lblEnergy_Click() {
    showTopic(3);
}
void UserGuideWindow::lblOrbitShape_Click() {
    showTopic(4);
}
void UserGuideWindow::lblOrbitPosition_Click() {
    showTopic(5);
}
void UserGuideWindow::lblOrbitParameters_Click() {
    showTopic(6);
}

bool UserGuideWindow::event(QEvent* e) {
    const bool handled = QWidget::event(e);
    if (e->type() == QEvent::WindowActivate) Form_Activate();
    // The frame becomes known only once the window manager has framed the window.
    if (e->type() == QEvent::Show || e->type() == QEvent::Move) Form_Resize();
    return handled;
}

void UserGuideWindow::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    Form_Resize();
}
