/*
 * Shows a one-label window above its owner and paints it at once, so the text appears even if the
 * caller then keeps the event loop blocked.
 */
#include "lmstool/CommPopup.h"

#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>

namespace lm
{

CommPopup::CommPopup(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), label_(new QLabel(this))
{
    setObjectName(QStringLiteral("CommPopup"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 16, 24, 16);
    label_->setAlignment(Qt::AlignCenter);
    layout->addWidget(label_);
    setStyleSheet(QStringLiteral("QWidget#CommPopup { border: 2px solid #404040; background: #ffffe0; }"));
}

void CommPopup::Show(const QString& text, QWidget* owner)
{
    label_->setText(text);
    adjustSize();
    if (owner) {
        const QRect r = owner->frameGeometry();
        // Centred across, but a quarter of the spare height down: a 60-pixel pop-up on an
        // 800-pixel owner starts 185 below its top.
        move(r.left() + (r.width() - width()) / 2, r.top() + (r.height() - height()) / 4);
    }
    show();
    raise();
    // User input stays queued here, so a click cannot start other work inside this call.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void CommPopup::Hide()
{
    hide();
}

QString CommPopup::text() const
{
    return label_->text();
}

CommPopup*& commPopup()
{
    static CommPopup* popup = nullptr;
    return popup;
}

void CommPopup_Hide()
{
    if (CommPopup* p = commPopup(); p && p->isVisible())
        p->Hide();
}

} // namespace lm
