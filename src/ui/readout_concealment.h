// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QStringList>

#include <vector>

class MainWindow;
class QLabel;

// Predict, then reveal: View > Hide Readouts shows every readout as its caption with "?" in place
// of the value and unit ("Period = ?"); a click on a readout, or Enter while it has the keyboard
// focus, reveals that one; View > Reveal All shows them all. A hidden readout still follows the
// satellite underneath: only its drawing and its accessible name are covered, so revealing it
// shows the value of that moment.
class ReadoutConcealment : public QObject {
    Q_OBJECT
public:
    explicit ReadoutConcealment(MainWindow* window);

    // The readouts' object names ("lblOutput(0)" … "lblOutput(16)", "lblPE", "lblKE", "lblTE").
    QStringList names() const;
    QStringList hidden() const;
    void setHidden(const QStringList& names);
    bool isHidden(const QString& name) const;
    void hideAll();
    void revealAll();
    void reveal(QLabel* readout);

    // What a hidden readout shows: "Period = 124.8 Min" → "Period = ?".
    static QString concealedText(const QString& text);

signals:
    void changed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Readout {
        QLabel* label = nullptr;
        bool hidden = false;
        Qt::FocusPolicy focus = Qt::NoFocus;
    };
    void conceal(Readout& r, bool hide);
    Readout* find(const QObject* label);
    std::vector<Readout> readouts_;
};
