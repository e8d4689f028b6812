// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class LinkLabel;
class RichTextPane;

// The user-guide window "frmUserGuide": seven topic links in two rows above a read-only help
// pane. A top-level window of its own (no parent), resizable; the pane follows the window's size.
// Every handler is a public slot so that it can be invoked by name.
class UserGuideWindow : public QWidget {
    Q_OBJECT
public:
    explicit UserGuideWindow(QWidget* parent = nullptr);

    // What the Help menu's "User Guide" entry does each time it is chosen: show the
    // Introduction, then show the window modeless and bring it to the front.
    void openFromHelpMenu();
    // Shrinks and moves the window so that it lies wholly on its screen's available area.
    void fitToScreen();

    LinkLabel* lblIntroduction = nullptr;
    LinkLabel* lblTerminology = nullptr;
    LinkLabel* lblMainDisplay = nullptr;
    LinkLabel* lblEnergy = nullptr;
    LinkLabel* lblOrbitShape = nullptr;
    LinkLabel* lblOrbitPosition = nullptr;
    LinkLabel* lblOrbitParameters = nullptr;
    RichTextPane* txtHelp = nullptr;

    // The window frame and title bar the resize rule allows for: 8 pixels left and right,
    // 31 for the title bar and 8 below. Used where the platform reports no frame.
    static constexpr int kFrameWidth = 16;
    static constexpr int kFrameHeight = 39;
    // Outer size minus these is the pane size (at the design size: 8 px margins beside the
    // pane and 9 below it, the two rows of links above).
    static constexpr int kWidthAllowance = 33;
    static constexpr int kHeightAllowance = 104;
    // The pane never gets smaller than this, however small the window is made.
    static constexpr int kMinPaneWidth = 120;
    static constexpr int kMinPaneHeight = 80;

public slots:
    void Form_Load();
    void Form_Activate();
    void Form_Resize();
    void lblIntroduction_Click();
    void lblTerminology_Click();
    void lblMainDisplay_Click();
    void lblEnergy_Click();
    void lblOrbitShape_Click();
    void lblOrbitPosition_Click();
    void lblOrbitParameters_Click();

private:
    void showTopic(int topic); // the topic link's document in the pane

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
};
