/*
 * Offers a set of marks as buttons and reports the one picked through markChosen. A setup call
 * cuts the mark list into marks_, then rebuild() turns marks_ into buttons in grid_. A click goes
 * through choose(), which emits only while selection_ is not empty, so Popup_Select has to come
 * before a pick. The floating and docked forms share all of this and differ in their layout, their
 * hint and whether they are positioned.
 */
#include "lmstool/ui/ItemPopup.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace lm
{

ItemPopup::ItemPopup(QWidget* owner) : QWidget(owner, Qt::Tool | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("ItemPopup"));
    setWindowTitle(QStringLiteral("目視記号"));
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(4, 4, 4, 4);
    hint_ = new QLabel(QStringLiteral("項目をクリックしてから記号を選んで下さい｡"), this);
    hint_->setWordWrap(true);
    box->addWidget(hint_);
    grid_ = new QGridLayout;
    grid_->setSpacing(2);
    box->addLayout(grid_);
    markFont_ = font();
    markFont_.setPointSize(14);
}

ItemPopup::ItemPopup(QWidget* screen, Docked) : QWidget(screen), docked_(true)
{
    setObjectName(QStringLiteral("ItemPopup"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    // The hint is the panel's tip: the row keeps its room for the pictures.
    hint_ = new QLabel(this);
    // The label is in no layout here, so it is kept hidden; otherwise it would lie over the marks.
    hint_->hide();
    setToolTip(QStringLiteral("項目をクリックしてから記号を選んで下さい｡"));
    grid_ = new QGridLayout;
    grid_->setSpacing(2);
    row->addLayout(grid_);
    markFont_ = font();
    markFont_.setPointSize(14);
    // As wide as its marks, no wider; hidden, it keeps its room, so nothing beside it moves.
    QSizePolicy keep(QSizePolicy::Fixed, QSizePolicy::Fixed);
    keep.setRetainSizeWhenHidden(true);
    setSizePolicy(keep);
}

void ItemPopup::setMarkFont(const QFont& font)
{
    markFont_ = font;
    // Buttons get their font when they are created, so those already shown have to be made again.
    rebuild();
}

QPoint ItemPopup::Popup_Fit(const QSize& size, const QPoint& corner, const QRect& bounds)
{
    // QRect's right and bottom edges are inclusive, hence the + 1: a width of 100 with its corner
    // at 500 starts at 401 and covers 401 to 500.
    int x = corner.x() - size.width() + 1;
    int y = corner.y() - size.height() + 1;
    // With bounds from 0 to 799 and a width of 100, x is held between 0 and 700. The max is
    // applied last, so a panel wider than the bounds starts at their left edge.
    x = std::max(bounds.left(), std::min(x, bounds.right() - size.width() + 1));
    y = std::max(bounds.top(), std::min(y, bounds.bottom() - size.height() + 1));
    return {x, y};
}

void ItemPopup::Popup_SetupDocked(const QString& markList, int textWidth)
{
    takeMarks(markList, textWidth);
    rebuild();
}

void ItemPopup::Popup_Setup(const QString& markList, int textWidth, const QPoint& corner, const QRect& bounds)
{
    takeMarks(markList, textWidth);
    rebuild();
    // The buttons must exist before this, since the size measured below depends on them.
    adjustSize();
    // The frame the window system adds lies outside the widget; it has to fit as well.
    const QSize frame = frameGeometry().size() - geometry().size();
    const QPoint at = Popup_Fit(size() + frame, corner, bounds);
    // For a window, move() places the corner of the outer frame, which matches the framed size
    // given to Popup_Fit.
    move(at);
}

void ItemPopup::takeMarks(const QString& markList, int textWidth)
{
    marks_.clear();
    // One character of code is followed by the text. With textWidth 2, "1AB2CD" is read in steps
    // of 3 as code 1 with text AB and code 2 with text CD. A width below 1 counts as 1.
    const int step = 1 + std::max(1, textWidth);
    QStringList seen;
    // An incomplete group at the end is dropped: "1AB2C" gives only the first mark.
    for (int i = 0; i + step <= markList.size(); i += step) {
        const Mark m{markList.mid(i, 1), markList.mid(i + 1, step - 1)};
        // choose() finds a mark by its text alone, so texts must be unique; the first one keeps
        // its code.
        if (seen.contains(m.text))
            continue;
        seen << m.text;
        marks_.append(m);
    }
}

void ItemPopup::rebuild()
{
    for (QPushButton* b : buttons_)
        delete b;
    buttons_.clear();
    // Floating, four marks a row; docked, all in the screen's row.
    const int columns = docked_ ? std::max<int>(1, int(marks_.size())) : 4;
    for (int i = 0; i < marks_.size(); ++i) {
        const Mark m = marks_[i];
        auto* b = new QPushButton(m.text.trimmed().isEmpty() ? QStringLiteral("未") : m.text, this);
        b->setObjectName(QStringLiteral("mark_%1").arg(i));
        b->setToolTip(m.text.trimmed().isEmpty() ? QStringLiteral("未処理(空欄)") : m.text);
        b->setFont(markFont_);
        b->setMinimumSize(44, 36);
        // A click on a mark leaves the keyboard focus where it was.
        b->setFocusPolicy(Qt::NoFocus);
        connect(b, &QPushButton::clicked, this, [this, m] { choose(m.text); });
        // In four columns, the button with index 5 goes to row 1, column 1.
        grid_->addWidget(b, i / columns, i % columns);
        buttons_.append(b);
    }
}

void ItemPopup::Popup_Show()
{
    show();
}

void ItemPopup::Popup_Hide()
{
    hide();
}

// The text is only stored, not parsed. A new setup leaves it as it is, so it lasts until the next
// call here.
void ItemPopup::Popup_Select(const QString& selection)
{
    selection_ = selection;
}

void ItemPopup::choose(const QString& text)
{
    if (selection_.isEmpty())
        return;
    for (const Mark& m : marks_)
        if (m.text == text) {
            Q_EMIT markChosen(m.text, m.code);
            return;
        }
}

} // namespace lm
