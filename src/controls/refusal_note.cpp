#include "controls/refusal_note.h"

#include "platform/env/prompter.h"

#include <QLabel>
#include <QPointer>
#include <QVariant>

namespace lm
{

namespace
{

const char* const kNoteName = "entryRefusal";
const char* const kBoxProperty = "lmRefusalBox";

// The box's note among its window's own children (made on the window, so that no box clips it).
QLabel* noteOf(const QWidget* box, bool make)
{
    QWidget* top = box->window();
    const QVariant key = QVariant::fromValue(quintptr(box));
    for (QLabel* note : top->findChildren<QLabel*>(QLatin1String(kNoteName), Qt::FindDirectChildrenOnly))
        if (note->property(kBoxProperty) == key)
            return note;
    if (!make || top == box)
        return nullptr;
    auto* note = new QLabel(top);
    note->setObjectName(QLatin1String(kNoteName));
    note->setProperty(kBoxProperty, key);
    note->setWordWrap(true);
    note->setFrameShape(QFrame::Box);
    note->setMargin(3);
    note->setStyleSheet(QStringLiteral("QLabel { color: #c00000; background: #fff8dc; }"));
    note->setAttribute(Qt::WA_TransparentForMouseEvents);
    QObject::connect(box, &QObject::destroyed, note, &QObject::deleteLater);
    return note;
}

} // namespace

void Entry_SayRefused(QWidget* box, const QString& why)
{
    prompter().beep(0);
    QLabel* note = why.isEmpty() ? nullptr : noteOf(box, true);
    if (!note)
        return;
    QWidget* top = note->parentWidget();
    note->setText(why);
    note->setFixedWidth(qMin(qMax(box->width(), 320), top->width()));
    note->adjustSize();
    QPoint at = box->mapTo(top, QPoint(0, box->height() + 2));
    if (at.y() + note->height() > top->height())
        at.setY(box->mapTo(top, QPoint(0, 0)).y() - note->height() - 2);
    at.setX(qBound(0, at.x(), qMax(0, top->width() - note->width())));
    note->move(at);
    note->raise();
    note->show();
}

QLabel* RefusalNote_Of(const QWidget* box)
{
    QLabel* note = noteOf(box, false);
    return note && note->isVisible() ? note : nullptr;
}

void RefusalNote_Hide(const QWidget* box)
{
    if (QLabel* note = noteOf(box, false))
        note->hide();
}

} // namespace lm
