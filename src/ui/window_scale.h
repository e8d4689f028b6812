// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>

#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

class QWidget;
class PictureBox;

// The main window scales as one picture: every control's designed rectangle, every font and
// the drawing surfaces' pixel size are multiplied by one factor s (the surfaces' user
// coordinates stay as designed). s = 1 is the designed window of 1238 × 848 pixels inside its
// frame.
namespace windowScale {

inline constexpr double kMinimum = 0.55; // below this the captions are no longer legible
inline constexpr double kMaximum = 4.0;
// The designed window inside its frame, and a typical frame around it: 8 pixels left, right
// and below, 31 for the title bar (outer size 1254 × 887).
inline constexpr QSize kDesignSize(1238, 848);
inline constexpr QSize kFrameAllowance(16, 39);

// The largest s (in steps of 0.01, at least kMinimum) at which a window of `outer` pixels
// times s fits into `available`.
double fitScale(QSize available, QSize outer = kDesignSize + kFrameAllowance);
// The scale a window opens at: 1 where the designed window fits, else fitScale.
double startScale(QSize available, QSize outer = kDesignSize + kFrameAllowance);
// `design` at scale s, shifted by `offset`; neighbouring rectangles stay neighbours.
QRect scaledRect(const QRect& design, double s, QPoint offset = QPoint());

// A scale asked for on the command line (--scale), used by every main window opened after it
// in place of startScale; empty: choose from the screen.
void setRequestedStart(std::optional<double> s);
std::optional<double> requestedStart();

} // namespace windowScale

// Keeps the controls of a client widget at their designed places times the scale that fits
// the client's size (the smaller of its width and height ratios, the layout centred in the
// rest). Records each control's designed rectangle, font and icon size once, at install().
class ScaledLayout : public QObject {
    Q_OBJECT
public:
    // `client` holds the controls; `designSize` is its size at scale 1. The menu bar's font
    // follows the window's own scale (not the client's, which depends on the menu bar).
    ScaledLayout(QWidget* window, QWidget* menuBar, QWidget* client, QSize designSize);

    // Records the controls (the client's children, and the children of picture boxes);
    // `movedByProgram` are placed by the program itself and only resized here, their place
    // scaled by the change of scale.
    void install(std::initializer_list<QWidget*> movedByProgram);
    double scale() const { return scale_; }
    QSize designSize() const { return designSize_; }
    // Lays the controls out for a client of `clientSize`; returns whether the scale changed.
    bool layOut(QSize clientSize);
    // Sets the menu bar's font for the window's present size.
    void scaleMenuBar();

signals:
    void scaleChanged(double scale);
    void windowStateChanged(); // full screen, maximised or normal

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Control {
        QWidget* widget;
        QRect design;
        bool nested;    // inside a picture box: no centring offset
        bool fixedSize; // a fixed-size widget: setFixedSize, not setGeometry
        bool keepPlace; // the program moves it itself (the satellite marker): size only
        std::optional<QFont> font;
        QSize iconSize; // buttons with icons
        // A control inside a framed group (the readouts in the Orbit Parameters box): `design`
        // is its rectangle in the client, placed as a direct child would be, then given in the
        // group's coordinates, so that it lands on the same pixels. The group's entry, or -1.
        int group = -1;
    };
    QWidget* window_;
    QWidget* menuBar_;
    QWidget* client_;
    QSize designSize_;
    std::optional<QFont> menuFont_;
    std::vector<std::pair<QPointer<QWidget>, QFont>> menuFonts_;
    double menuScale_ = 1.0;
    std::vector<Control> controls_;
    std::vector<PictureBox*> pictures_;
    std::optional<QFont> clientFont_;
    double scale_ = 1.0;
    double pixelRatio_ = 0;
};
