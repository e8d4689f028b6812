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
    const QFont& font() const { return font_; }

    // --- Retained drawing ---
    // Counts every drawing operation: a picture kept aside is still the one on the surface
    // while this count has not moved.
    quint64 writeCount() const { return writes_; }
    // Drawing is limited to `logical` (logical pixels) until clearClip.
    void setClip(const QRect& logical);
    void clearClip() { clipped_ = false; }
    // The pixels of `logical` copied from `layer`, an image of this surface's size (a copy of
    // image() taken earlier).
    void restoreRect(const QImage& layer, const QRect& logical);
    // From now on the device pixels that drawing writes are noted, so that restoreWritten can
    // put back just those; the note ends at Cls and at a new pixel ratio.
    void noteWrites();
    // The pixels of `logical` made equal to `layer` again, `layer` being a copy of image()
    // taken when noteWrites was called: only the tiles written since are copied (those put
    // back whole leave the note), the whole rectangle when no note is kept.
    void restoreWritten(const QImage& layer, const QRect& logical);
    // The logical pixel rectangle covering user coordinates x0..x1, y0..y1 and `margin` pixels.
    QRect pixelRect(double x0, double y0, double x1, double y1, int margin) const;

    // A drawing operation as it was made (Line, PSet and Print; user coordinates, its colour
    // resolved), so that a later frame can make it again, for example under a clip.
    struct Op {
        enum Kind { Line, Point, Text } kind;
        double x1, y1, x2, y2;
        Colour colour;
        QString text;
    };
    // Records the operations made from now until stopRecording, which returns them; any other
    // operation in between (Cls, Circle, image()) makes the recording unusable: ok is false.
    void startRecording();
    std::vector<Op> stopRecording(bool& ok);

    // Recorded operations made ready to be made again many times: the device pixels that the
    // lines and points write (each pixel's last colour; they do not depend on what lies under
    // them), and the texts, which blend with what lies under them, kept as operations in their
    // place in the order.
    struct Compiled {
        struct Pixel {
            int y, x; // device pixels
            QRgb rgb;
        };
        struct Step {
            std::vector<Pixel> pixels; // sorted by row, then column
            std::vector<Op> texts;     // made after the pixels
        };
        std::vector<Step> steps;
        // The state the last operation leaves: ForeColor (when a point or text set it),
        // CurrentX and CurrentY (a text's end is known only when it is made).
        bool any = false, setsFore = false, endsWithText = false;
        Colour fore = 0;
        double endX = 0, endY = 0;
    };
    // The operations compiled for this surface's size, scale and pixel ratio as they are now.
    Compiled compile(const std::vector<Op>& ops);
    // What making the operations again in order would make, within the clip when one is set,
    // with the state the last one leaves.
    void replay(const Compiled& ops);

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
        dirty_[tile] = 1;
        if (noting_) noted_[tile] = 1;
    }
    void markDeviceRect(int x0, int y0, int x1, int y1); // inclusive, clipped here
    // Notes the tiles of device pixels x0..x1 × y0..y1 (inclusive, inside the image) as
    // written since noteWrites.
    void note(int x0, int y0, int x1, int y1) {
        if (!noting_) return;
        for (int ty = y0 >> kTileShift; ty <= (y1 >> kTileShift); ++ty)
            for (int tx = x0 >> kTileShift; tx <= (x1 >> kTileShift); ++tx)
                noted_[static_cast<std::size_t>(ty) * tilesX_ + tx] = 1;
    }
    // Every writing operation starts here: one detach check for all its pixels.
    void beginWrite() {
        ++writes_;
        if (!bits_ || !image_.isDetached()) bits_ = image_.bits();
    }
    QRgb* rowAt(int deviceY) { return reinterpret_cast<QRgb*>(bits_ + deviceY * bpl_); }
    // The device pixels that cover the logical rectangle (all of each logical pixel).
    QRect deviceRect(const QRect& logical) const;
    void record(Op::Kind kind, double x1, double y1, double x2, double y2, Colour c,
                const QString& text = {});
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
    std::vector<unsigned char> dirty_;
    bool allDirty_ = true;
    QRgb clearedTo_ = 0;
    std::vector<TextRun> textCache_;
    uchar* bits_ = nullptr;
    qsizetype bpl_ = 0;
    quint64 writes_ = 0;
    bool clipped_ = false;
    QRect clip_;    // logical pixels
    QRect clipDev_; // device pixels: what drawing may change while clipped
    bool recording_ = false, recordingBroken_ = false;
    bool noting_ = false;
    std::vector<unsigned char> noted_; // the tiles written since noteWrites, like dirty_
    std::vector<Op> recorded_;
    // While compiling: where the device pixels written go instead of the image.
    std::vector<Compiled::Pixel>* capture_ = nullptr;
    void captureDevice(int dx0, int dy0, int dx1, int dy1, QRgb rgb);
};
