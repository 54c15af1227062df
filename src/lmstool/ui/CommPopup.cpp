/*
 * Shows a small frameless window over the others while the caller is busy. Show and ShowLines fill
 * the same two labels, size and place the window, then process pending events once, so that it can
 * be painted although the caller does not return to the event loop.
 */
#include "lmstool/ui/CommPopup.h"

#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>

namespace lm
{

CommPopup::CommPopup(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      title_(new QLabel(this)), label_(new QLabel(this))
{
    setObjectName(QStringLiteral("CommPopup"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 16, 24, 16);
    title_->setAlignment(Qt::AlignCenter);
    QFont bold = title_->font();
    bold.setBold(true);
    title_->setFont(bold);
    title_->hide();
    layout->addWidget(title_);
    label_->setAlignment(Qt::AlignCenter);
    layout->addWidget(label_);
    setStyleSheet(QStringLiteral("QWidget#CommPopup { border: 2px solid #404040; background: #ffffe0; }"));
}

void CommPopup::ShowLines(const QString& title, const QString& line1, const QString& line2, QWidget* owner)
{
    title_->setText(title);
    title_->show();
    label_->setText(line1 + u'\n' + line2);
    // The size must be settled first, because the placement below uses width() and height().
    adjustSize();
    if (owner) {
        // 120 twips (8 pixels) above the bottom edge of the owner.
        const QRect r = owner->frameGeometry();
        move(r.left() + (r.width() - width()) / 2, r.bottom() - height() - 8);
    }
    show();
    raise();
    // User input is left in the queue, so a click or key cannot start another command in the
    // middle of the caller's work.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void CommPopup::Show(const QString& text, QWidget* owner)
{
    title_->hide();
    label_->setText(text);
    adjustSize();
    if (owner) {
        const QRect r = owner->frameGeometry();
        // A quarter of the free height stays above: an owner 800 high and a pop-up 80 high give
        // 180.
        move(r.left() + (r.width() - width()) / 2, r.top() + (r.height() - height()) / 4);
    }
    show();
    raise();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void CommPopup::Hide()
{
    hide();
}

QString CommPopup::text() const
{
    // A child counts as visible only while its window is shown, so after Hide the title is left
    // out.
    return title_->isVisible() ? title_->text() + u'\n' + label_->text() : label_->text();
}

} // namespace lm
