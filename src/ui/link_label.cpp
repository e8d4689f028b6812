// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/link_label.h"
#include "ui/design_units.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

// Makes a text label pressable by mouse, keyboard or assistive technology, with all three routes
// ending in the clicked() signal. The first label built registers an accessibility factory with
// Qt, which from then on supplies these labels with an interface of the link role. Drawing stays
// with QLabel; a dotted frame is added on top while the label has the focus.
LinkLabel::LinkLabel(QWidget* parent) : LinkLabel(QString(), parent) {}

namespace {

class LinkLabelAccessible : public QAccessibleWidget {
public:
    explicit LinkLabelAccessible(LinkLabel* label) : QAccessibleWidget(label, QAccessible::Link) {}

    // The caption stands in as the name only while no accessible name is set, so an explicit one
    // wins.
    QString text(QAccessible::Text t) const override {
        const auto* label = static_cast<const LinkLabel*>(widget());
        if (t == QAccessible::Name && label->accessibleName().isEmpty()) return label->text();
        return QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override {
        return QAccessibleWidget::actionNames() << pressAction();
    }
    void doAction(const QString& action) override {
        if (action == pressAction())
            static_cast<LinkLabel*>(widget())->activate();
        else
            QAccessibleWidget::doAction(action);
    }
};

// Qt offers every installed factory the class name of an object; null means "not mine" and lets
// the other factories answer.
QAccessibleInterface* linkLabelAccessible(const QString& className, QObject* object) {
    if (className == QLatin1String("LinkLabel"))
        if (auto* label = qobject_cast<LinkLabel*>(object)) return new LinkLabelAccessible(label);
    return nullptr;
}

} // namespace

LinkLabel::LinkLabel(const QString& text, QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setText(text);
    setFocusPolicy(Qt::StrongFocus);
    // A function-local static is initialised once, so later labels do not install the factory
    // again.
    static const bool installed = [] {
        QAccessible::installFactory(linkLabelAccessible);
        return true;
    }();
    Q_UNUSED(installed);
}

void LinkLabel::setLinkLook() {
    QFont f = calibri(9);
    f.setUnderline(true);
    setFont(f);
    QPalette p = palette();
    p.setColor(QPalette::WindowText, QColor(0, 0, 255));
    setPalette(p);
    setCursor(Qt::PointingHandCursor);
}

// Releasing outside the label emits nothing, so a press can be abandoned by dragging away.
void LinkLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    QLabel::mouseReleaseEvent(event);
}

void LinkLabel::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if ((key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) &&
        event->modifiers() == Qt::NoModifier) {
        event->accept();
        emit clicked();
        return;
    }
    QLabel::keyPressEvent(event);
}

void LinkLabel::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    if (!hasFocus()) return;
    // A dotted frame around the text, in the link's colour.
    QPainter p(this);
    QPen pen(palette().color(QPalette::WindowText), 1, Qt::DotLine);
    p.setPen(pen);
    const QRect text = fontMetrics().boundingRect(contentsRect(), int(alignment()), this->text());
    // A one-pixel pen paints one pixel beyond the given width and height: in a label 100 wide, a
    // rectangle of width 99 covers columns 0 to 99. Clipping keeps the frame visible when the text
    // fills the label.
    p.drawRect(text.adjusted(-1, 0, 0, -1).intersected(rect().adjusted(0, 0, -1, -1)));
}
