// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/colour.h"

#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>

#include <algorithm>
#include <vector>

class QPainter;

// Immediate-mode canvas behind the picture boxes: a QImage back buffer with a user coordinate
// system (ScaleLeft, ScaleTop, ScaleWidth, ScaleHeight; y grows upward when ScaleHeight is
// negative) and a colour and fill state. Drawings persist until the next Cls.
class DrawingSurface {
public:
    // A surface of widthPx × heightPx logical pixels; the back buffer holds that times the
    // device pixel ratio so that drawings stay crisp on HiDPI screens.
    DrawingSurface(int widthPx, int heightPx, qreal devicePixelRatio = 1.0);

    // Coordinate system.
    float ScaleLeft() const { return scaleLeft_; }
    float ScaleTop() const { return scaleTop_; }
    float ScaleWidth() const { return scaleWidth_; }
    float ScaleHeight() const { return scaleHeight_; }
    void setScaleLeft(float v) {
        scaleLeft_ = v;
        updateMapping();
    }
    void setScaleTop(float v) {
        scaleTop_ = v;
        updateMapping();
    }
    void setScaleWidth(float v) {
        scaleWidth_ = v;
        updateMapping();
    }
    void setScaleHeight(float v) {
        scaleHeight_ = v;
        updateMapping();
    }
    void setScale(float left, float top, float width, float height);
    int Width() const { return widthPx_; } // outer size, logical pixels
    int Height() const { return heightPx_; }

    // Device pixels per logical pixel of the back buffer: the screen's pixel density times the
    // window's scale, so below 1 on a window shrunk to fit a small screen. A change keeps the
    // logical size and the user coordinates; the drawing so far is resampled into the new
    // buffer until the next one replaces it.
    qreal devicePixelRatio() const { return dpr_; }
    void setDevicePixelRatio(qreal devicePixelRatio);

    // Colour and fill state.
    Colour ForeColor = RGB(0, 0, 0);
    Colour FillColor = RGB(0, 0, 0);
    int FillStyle = 1; // 0 solid, 1 transparent
    Colour BackColor = RGB(0, 0, 0);
    double CurrentX = 0;
    double CurrentY = 0;

    // Clears to BackColor.
    void Cls();
    // One-pixel solid line in `colour` (ForeColor when negative); clipped to the box.
    void Line(double x1, double y1, double x2, double y2, Colour colour = -1);
    // Full circle of radius r (horizontal user units): outline in `colour` (ForeColor when
    // negative), filled with FillColor when FillStyle is solid.
    void Circle(double x, double y, double r, Colour colour = -1);
    // Arc from |start| to |end| radians, counter-clockwise from the +x axis. A negative angle
    // also draws the radius to that end; both negative is a pie, filled like a full circle.
    // Angles outside ±2π are an error: nothing is drawn and false is returned.
    bool Circle(double x, double y, double r, Colour colour, double start, double end);
    // One pixel in ForeColor.
    void PSet(double x, double y);
    // Text with its top-left corner at (CurrentX, CurrentY) in ForeColor, transparent
    // background. CurrentX moves to the end of the text, so printing again follows without a
    // gap (items joined by ";").
    void Print(const QString& text);
    // Print with its top-left corner at (x, y).
    void printAt(double x, double y, const QString& text) {
        CurrentX = x;
        CurrentY = y;
        Print(text);
    }

    // Pixel mapping of user coordinates (logical pixels, fractional).
    double toPixelX(double x) const { return (x - scaleLeft_) * sx_; }
    double toPixelY(double y) const { return (y - scaleTop_) * sy_; }

    const QImage& image() const { return image_; }
    // Writable access for drawing outside these operations (the smooth styles paint with a
    // QPainter): every tile counts as written, so the next Cls clears all of it and a restore
    // puts all of it back.
    QImage& writableImage() {
        allDirty_ = true;
        std::fill(dirty_.begin(), dirty_.end(), generation_);
        ++writes_;
        retainBroken_ = true;
        bits_ = nullptr;
        return image_;
    }
    const QFont& font() const { return font_; }

    // --- Retained drawing ---
    // Counts every drawing operation: a picture kept aside is still the one on the surface
    // while this count has not moved.
    quint64 writeCount() const { return writes_; }
    // Drawing is limited to `logical` (logical pixels) until clearClip.
    void setClip(const QRect& logical);
    void clearClip() { clipped_ = false; }
    // The device pixels that cover `logical`, as an image to put back with restoreRect.
    QImage copyRect(const QRect& logical) const;
    // The device pixels of `logical` made those of `part`, copyRect(logical) taken earlier at
    // this size and pixel ratio (nothing is done with any other).
    void restoreRect(const QImage& part, const QRect& logical);
    // Writes from now on are told from those before: the mark to give restoreWrittenSince.
    quint32 markWrites() { return generation_++; }
    // As restoreRect, but only the tiles written since `mark` (the rest of `logical` must hold
    // `part` already: it did when the mark was taken, or was put back since). `part` may also
    // be a copy of the whole surface, of which the pixels of `logical` are put back.
    void restoreWrittenSince(const QImage& part, const QRect& logical, quint32 mark);
    // The logical pixels covering every tile written since `mark` (empty when none was).
    QRect writtenSince(quint32 mark) const;
    // The logical pixel rectangle covering user coordinates x0..x1, y0..y1 and `margin` pixels.
    QRect pixelRect(double x0, double y0, double x1, double y1, int margin) const;

    // Drawing kept so that a later frame can make it again, under a clip, without drawing it:
    // the device pixels that lines and points wrote (their colours do not depend on what lies
    // under them), in the order written, and the texts, which blend with what lies under them,
    // kept as texts in their place in the order; and the state the drawing left.
    struct Retained {
        struct Pixel {
            int y, x; // device pixels
            QRgb rgb;
        };
        struct Text {
            double x, y; // user coordinates of its top-left corner
            Colour colour;
            QString text;
        };
        struct Step {
            std::vector<Pixel> pixels; // written before the texts
            std::vector<Text> texts;
        };
        std::vector<Step> steps;
        QRect within; // device pixels: where the pixels kept lie
        Colour fore = 0;
        double endX = 0, endY = 0;
    };
    // Keeps what is drawn from now until stopRetaining, which returns it; any other operation
    // in between (Cls, Circle, restoreRect) or a clip makes it unusable: ok is false. A drawing
    // kept before may be given back for its room. Only the pixels within `within` (logical
    // pixels) are kept, so it is to be made again under a clip inside it; the texts all are.
    void startRetaining(Retained&& reuse, const QRect& within);
    void startRetaining() { startRetaining(Retained(), QRect(0, 0, widthPx_, heightPx_)); }
    Retained stopRetaining(bool& ok);
    // Makes the kept drawing again, within the clip when one is set, and leaves its state.
    void replay(const Retained& kept);

    // Points (x[k], y[k]) in ForeColor, as PSet makes them one by one.
    void PSetMany(const double* x, const double* y, std::size_t n);

private:
    void allocate(qreal devicePixelRatio); // a fresh back buffer, every tile to be cleared
    void scaleBelowOne(QPainter& p) const; // a painter on image_ in logical pixels
    void updateMapping();
    // Cls clears only the tiles written since the last clear: a frame of the orbit view
    // touches a few per cent of the image. Tiles are kTile × kTile device pixels.
    static constexpr int kTileShift = 3;
    void markDevicePixel(int ix, int iy) {
        const std::size_t tile = static_cast<std::size_t>(iy >> kTileShift) * tilesX_ +
                                 static_cast<std::size_t>(ix >> kTileShift);
        dirty_[tile] = generation_;
    }
    void markDeviceRect(int x0, int y0, int x1, int y1); // inclusive, clipped here
    // Every writing operation starts here: one detach check for all its pixels.
    void beginWrite() {
        ++writes_;
        if (!bits_ || !image_.isDetached()) bits_ = image_.bits();
    }
    QRgb* rowAt(int deviceY) { return reinterpret_cast<QRgb*>(bits_ + deviceY * bpl_); }
    // The device pixels that cover the logical rectangle (all of each logical pixel).
    QRect deviceRect(const QRect& logical) const;
    // One logical pixel (dpr × dpr device pixels) in `rgb`; ix, iy already inside the box.
    void plot(int ix, int iy, QRgb rgb);
    // Narrows device pixels dx0..dx1 × dy0..dy1 (inclusive) to the clip; false when none is left.
    bool clipToDevice(int& dx0, int& dy0, int& dx1, int& dy1) const {
        // A clip limits the device pixels themselves: at a fractional ratio a logical pixel's
        // device pixels can overlap its neighbour's.
        if (clipped_) {
            dx0 = std::max(dx0, clipDev_.left());
            dy0 = std::max(dy0, clipDev_.top());
            dx1 = std::min(dx1, clipDev_.right());
            dy1 = std::min(dy1, clipDev_.bottom());
        }
        return dx0 <= dx1 && dy0 <= dy1;
    }
    // The device pixels drawing may write (inclusive): the image, within the clip when set.
    void writableDeviceBounds(int& x0, int& y0, int& x1, int& y1) const {
        x0 = 0, y0 = 0, x1 = deviceW_ - 1, y1 = deviceH_ - 1;
        clipToDevice(x0, y0, x1, y1);
    }
    // Device pixels dx0..dx1 × dy0..dy1 (inclusive, inside the image) in `rgb`, within the clip.
    void fillDevice(int dx0, int dy0, int dx1, int dy1, QRgb rgb);
    // A run of logical pixels x0..x1 (inclusive, clipped here) on logical row iy.
    void span(int x0, int x1, int iy, QRgb rgb);

    struct TextRun {
        QString text;
        double fracX = 0, fracY = 0; // sub-pixel offset of the origin, device pixels
        QImage coverage;             // white glyphs on transparent, premultiplied, device pixels
        double advance = 0;
    };
    const TextRun& textRun(const QString& text, double fracX, double fracY);

    int widthPx_;
    int heightPx_;
    qreal dpr_;
    int dprInt_;
    bool wholeRatio_ = true;        // dpr_ is a whole number: a logical pixel is dprInt_ × dprInt_
    int deviceW_ = 1, deviceH_ = 1; // the image's size in device pixels
    float scaleLeft_ = 0, scaleTop_ = 0, scaleWidth_ = 1, scaleHeight_ = 1;
    double sx_ = 1, sy_ = 1;
    QImage image_;
    QFont font_;
    double ascent_ = 0;
    double lineHeight_ = 0;
    int tilesX_ = 0, tilesY_ = 0;
    // Per tile: 0 when it holds the colour of the last clear, else the generation of its last
    // write.
    std::vector<quint32> dirty_;
    quint32 generation_ = 2; // 1 is older than every mark
    bool allDirty_ = true;
    QRgb clearedTo_ = 0;
    std::vector<TextRun> textCache_;
    uchar* bits_ = nullptr;
    qsizetype bpl_ = 0;
    quint64 writes_ = 0;
    bool clipped_ = false;
    QRect clip_;    // logical pixels
    QRect clipDev_; // device pixels: what drawing may change while clipped
    // While retaining: what is drawn, kept as well.
    bool retaining_ = false, retainBroken_ = false;
    Retained retained_;
    std::size_t stepsKept_ = 0; // the steps of retained_ in use
    QRect keptDev_;             // device pixels: those kept while retaining
    void nextKeptStep();
    // Device pixels dx0..dx1 × dy0..dy1 (inclusive), written already, kept where they lie in
    // keptDev_.
    void keepDevice(int dx0, int dy0, int dx1, int dy1, QRgb rgb) {
        if (dx1 < keptDev_.left() || dx0 > keptDev_.right() || dy1 < keptDev_.top() ||
            dy0 > keptDev_.bottom())
            return;
        keepWithin(dx0, dy0, dx1, dy1, rgb);
    }
    void keepWithin(int dx0, int dy0, int dx1, int dy1, QRgb rgb);
};
