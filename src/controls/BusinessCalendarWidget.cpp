#include "controls/BusinessCalendarWidget.h"

#include "platform/env/env.h"
#include "platform/vb/vb.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>
#include <QToolTip>

namespace lm
{

namespace
{

constexpr int kMargin = 4;
constexpr int kGap = 12;

int weekdayOf(const QDate& d)
{
    return d.dayOfWeek() % 7 + 1; // 1 Sunday .. 7 Saturday
}

QColor blendWithWhite(const QColor& c, double share)
{
    return QColor(int(c.red() * share + 255 * (1 - share)), int(c.green() * share + 255 * (1 - share)),
                  int(c.blue() * share + 255 * (1 - share)));
}

const QColor kRestBack(255, 224, 224);
const QColor kSelected(0, 0, 192);

} // namespace

BusinessCalendarWidget::BusinessCalendarWidget(int months, bool navigation, QWidget* parent)
    : QWidget(parent), months_(months == 2 || months == 12 ? months : 1)
{
    if (months_ == 2)
        setCellSize(62, 66);
    else if (months_ == 12)
        setCellSize(26, 18);
    else
        setCellSize(30, 22);
    const QDate today = env::today();
    first_ = QDate(today.year(), today.month(), 1);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    if (navigation) {
        prev_ = new QToolButton(this);
        next_ = new QToolButton(this);
        prev_->setObjectName(QStringLiteral("previousMonth"));
        next_->setObjectName(QStringLiteral("nextMonth"));
        prev_->setArrowType(Qt::LeftArrow);
        next_->setArrowType(Qt::RightArrow);
        prev_->setFocusPolicy(Qt::NoFocus);
        next_->setFocusPolicy(Qt::NoFocus);
        connect(prev_, &QToolButton::clicked, this, [this] { setFirstShown(first_.addMonths(-1)); });
        connect(next_, &QToolButton::clicked, this, [this] { setFirstShown(first_.addMonths(1)); });
    }
    placeButtons();
}

void BusinessCalendarWidget::setCellSize(int width, int height)
{
    cellW_ = width;
    cellH_ = height;
    updateGeometry();
    update();
}

int BusinessCalendarWidget::columns() const
{
    return months_ == 12 ? 4 : months_;
}

QRect BusinessCalendarWidget::monthRect(int index) const
{
    const int titleH = std::max(20, cellH_ / 2 + 10), headH = std::max(16, cellH_ / 3 + 8);
    const int w = 7 * cellW_, h = titleH + headH + 6 * cellH_;
    const int col = index % columns(), row = index / columns();
    return QRect(kMargin + col * (w + kGap), kMargin + row * (h + kGap), w, h);
}

QSize BusinessCalendarWidget::sizeHint() const
{
    const QRect last = monthRect(months_ - 1);
    const QRect firstRow = monthRect(columns() - 1);
    return QSize(firstRow.right() + kMargin + 1, last.bottom() + kMargin + 1);
}

void BusinessCalendarWidget::clearStyles()
{
    styles_.clear();
    update();
}

void BusinessCalendarWidget::addStyle(const QString& key, const QString& caption, const QColor& fore)
{
    styles_ << DayStyle{key, caption, fore, {}};
    update();
}

BusinessCalendarWidget::DayStyle* BusinessCalendarWidget::style(const QString& key)
{
    for (DayStyle& s : styles_)
        if (s.key == key)
            return &s;
    return nullptr;
}

void BusinessCalendarWidget::addDay(const QString& styleKey, const Day& day)
{
    if (DayStyle* s = style(styleKey)) {
        s->days << day;
        update();
    }
}

void BusinessCalendarWidget::removeDay(const QString& styleKey, int position)
{
    if (DayStyle* s = style(styleKey); s && position >= 1 && position <= s->days.size()) {
        s->days.removeAt(position - 1);
        update();
    }
}

QString BusinessCalendarWidget::captionOf(const QDate& date) const
{
    QStringList captions;
    bool substitute = false;
    for (const DayStyle& s : styles_)
        for (const Day& d : s.days) {
            if (d.date != date)
                continue;
            substitute = substitute || d.substitute;
            if (!d.caption.isEmpty() && !captions.contains(d.caption))
                captions << d.caption;
        }
    if (substitute && !substituteText_.isEmpty())
        captions << substituteText_;
    return captions.join(u'\n');
}

QStringList BusinessCalendarWidget::stylesOf(const QDate& date) const
{
    QStringList keys;
    for (const DayStyle& s : styles_)
        for (const Day& d : s.days)
            if (d.date == date) {
                keys << s.key;
                break;
            }
    return keys;
}

void BusinessCalendarWidget::setWeekRest(int weekday, int weeks)
{
    if (weekday >= 1 && weekday <= 7) {
        weekRests_[size_t(weekday)] = weeks;
        update();
    }
}

int BusinessCalendarWidget::weekRest(int weekday) const
{
    return weekday >= 1 && weekday <= 7 ? weekRests_[size_t(weekday)] : 0;
}

bool BusinessCalendarWidget::isWeekRest(const QDate& date) const
{
    const int weeks = weekRests_[size_t(weekdayOf(date))];
    return weeks == -1 || (weeks & (1 << ((date.day() - 1) / 7))) != 0;
}

void BusinessCalendarWidget::setSundayLook(int weekday, bool on)
{
    if (weekday >= 1 && weekday <= 7) {
        sundayLook_[size_t(weekday)] = on;
        update();
    }
}

bool BusinessCalendarWidget::sundayLook(int weekday) const
{
    return weekday >= 1 && weekday <= 7 && sundayLook_[size_t(weekday)];
}

void BusinessCalendarWidget::setValue(const QDate& date)
{
    if (!date.isValid())
        return;
    if (date < first_ || date > lastShown())
        setFirstShown(date);
    if (date == value_)
        return;
    value_ = date;
    update();
    Q_EMIT valueChanged(value_);
}

void BusinessCalendarWidget::setMultiSelect(bool on)
{
    multi_ = on;
    selection_.clear();
    update();
}

void BusinessCalendarWidget::clearSelection()
{
    selection_.clear();
    update();
}

void BusinessCalendarWidget::setRange(const QDate& first, const QDate& last)
{
    min_ = first;
    max_ = last;
    update();
}

QDate BusinessCalendarWidget::lastShown() const
{
    return first_.addMonths(months_).addDays(-1);
}

void BusinessCalendarWidget::setFirstShown(const QDate& date)
{
    const QDate first(date.year(), date.month(), 1);
    if (first == first_)
        return;
    first_ = first;
    update();
    Q_EMIT monthsChanged(first_);
}

void BusinessCalendarWidget::setBadge(const QDate& date, const std::optional<QString>& text)
{
    if (text)
        badges_.insert(date, *text);
    else
        badges_.remove(date);
    update();
}

std::optional<QString> BusinessCalendarWidget::badge(const QDate& date) const
{
    const auto it = badges_.constFind(date);
    return it == badges_.constEnd() ? std::nullopt : std::optional<QString>(*it);
}

void BusinessCalendarWidget::clearBadges()
{
    badges_.clear();
    update();
}

QRect BusinessCalendarWidget::dayRect(const QDate& date) const
{
    for (int i = 0; i < months_; ++i) {
        const QDate m = monthOf(i);
        if (m.year() != date.year() || m.month() != date.month())
            continue;
        const QRect r = monthRect(i);
        const int titleH = std::max(20, cellH_ / 2 + 10), headH = std::max(16, cellH_ / 3 + 8);
        const int at = weekdayOf(m) - 1 + date.day() - 1;
        return QRect(r.left() + (at % 7) * cellW_, r.top() + titleH + headH + (at / 7) * cellH_, cellW_,
                     cellH_);
    }
    return {};
}

QDate BusinessCalendarWidget::dateAt(const QPoint& pos) const
{
    for (int i = 0; i < months_; ++i) {
        const QDate m = monthOf(i);
        for (int d = 1; d <= m.daysInMonth(); ++d) {
            const QDate date(m.year(), m.month(), d);
            if (dayRect(date).contains(pos))
                return date;
        }
    }
    return {};
}

bool BusinessCalendarWidget::selectable(const QDate& date) const
{
    return date.isValid() && (!min_.isValid() || date >= min_) && (!max_.isValid() || date <= max_);
}

void BusinessCalendarWidget::pick(const QDate& date)
{
    if (multi_) {
        if (selection_.contains(date))
            selection_.removeAll(date);
        else
            selection_ << date;
    }
    if (date != value_) {
        value_ = date;
        Q_EMIT valueChanged(value_);
    }
    update();
}

void BusinessCalendarWidget::placeButtons()
{
    if (!prev_)
        return;
    const QRect first = monthRect(0), last = monthRect(columns() - 1);
    const int h = std::max(20, cellH_ / 2 + 10) - 2;
    prev_->setGeometry(first.left(), first.top(), h, h);
    next_->setGeometry(last.right() - h + 1, last.top(), h, h);
}

void BusinessCalendarWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeButtons();
}

QColor BusinessCalendarWidget::foreOf(const QDate& date, bool& marked) const
{
    const int w = weekdayOf(date);
    QColor fore = w == 1 ? QColor(Qt::red) : w == 7 ? QColor(Qt::blue) : QColor(Qt::black);
    marked = false;
    if (isWeekRest(date)) {
        fore = Qt::red;
        marked = true;
    }
    for (const DayStyle& s : styles_)
        for (const Day& d : s.days)
            if (d.date == date) {
                fore = s.fore;
                marked = s.fore.red() > 128 && s.fore.green() < 128;
            }
    return fore;
}

void BusinessCalendarWidget::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), palette().window());
    const char16_t* heads[7] = {u"日", u"月", u"火", u"水", u"木", u"金", u"土"};
    const QDate today = env::today();
    QFont base = font();
    for (int i = 0; i < months_; ++i) {
        const QDate m = monthOf(i);
        const QRect r = monthRect(i);
        const int titleH = std::max(20, cellH_ / 2 + 10), headH = std::max(16, cellH_ / 3 + 8);
        p.fillRect(r, Qt::white);
        p.setPen(Qt::black);
        QFont title = base;
        title.setBold(true);
        p.setFont(title);
        p.drawText(QRect(r.left(), r.top(), r.width(), titleH), Qt::AlignCenter,
                   vb::FormatDate(m, QStringLiteral("ggg e年 m月")));
        p.setFont(base);
        for (int c = 0; c < 7; ++c) {
            const int w = c + 1;
            QColor fore = w == 1 || sundayLook(w) ? QColor(Qt::red)
                          : w == 7                ? QColor(Qt::blue)
                                                  : QColor(Qt::black);
            const QRect h(r.left() + c * cellW_, r.top() + titleH, cellW_, headH);
            p.fillRect(h, QColor(236, 236, 236));
            p.setPen(fore);
            p.drawText(h, Qt::AlignCenter, QString::fromUtf16(heads[c]));
        }
        for (int d = 1; d <= m.daysInMonth(); ++d) {
            const QDate date(m.year(), m.month(), d);
            const QRect cell = dayRect(date).adjusted(1, 1, -1, -1);
            bool marked = false;
            QColor fore = foreOf(date, marked);
            QColor back = marked ? kRestBack : QColor(Qt::white);
            for (const QString& key : stylesOf(date))
                if (const auto it = std::find_if(styles_.begin(), styles_.end(),
                                                 [&](const DayStyle& s) { return s.key == key; });
                    it != styles_.end())
                    back = blendWithWhite(it->fore, 0.12);
            if (!selectable(date)) {
                fore = QColor(180, 180, 180);
                back = QColor(248, 248, 248);
            }
            const bool chosen = multi_ ? selection_.contains(date) : date == value_;
            if (chosen) {
                back = kSelected;
                fore = Qt::white;
            }
            p.fillRect(cell, back);
            if (multi_ && date == value_ && !chosen) {
                p.setPen(QPen(kSelected, 1, Qt::DashLine));
                p.drawRect(cell.adjusted(0, 0, -1, -1));
            }
            if (date == today) {
                p.setPen(QPen(QColor(0, 128, 0), 2));
                p.drawRect(cell.adjusted(1, 1, -2, -2));
            }
            QFont f = base;
            f.setBold(date == today);
            p.setFont(f);
            p.setPen(fore);
            const Qt::Alignment align = months_ == 2 ? Qt::AlignLeft | Qt::AlignTop : Qt::AlignCenter;
            p.drawText(cell.adjusted(3, 1, -3, -1), align, QString::number(d));
            if (const std::optional<QString> b = badge(date)) {
                const QRect box(cell.left() + cell.width() / 4, cell.top() + cell.height() / 3,
                                cell.width() * 3 / 4 - 2, cell.height() * 2 / 3 - 2);
                p.fillRect(box, QColor(255, 255, 230));
                p.setPen(QColor(128, 128, 128));
                p.drawRect(box.adjusted(0, 0, -1, -1));
                QFont bf = base;
                bf.setBold(true);
                bf.setPointSizeF(base.pointSizeF() * 1.3);
                p.setFont(bf);
                p.setPen(Qt::black);
                p.drawText(box, Qt::AlignCenter, *b);
            }
        }
        p.setPen(QColor(160, 160, 160));
        p.drawRect(r.adjusted(0, 0, -1, -1));
    }
}

void BusinessCalendarWidget::mousePressEvent(QMouseEvent* event)
{
    const QDate date = dateAt(event->position().toPoint());
    if (event->button() != Qt::LeftButton || !selectable(date)) {
        QWidget::mousePressEvent(event);
        return;
    }
    setFocus(Qt::MouseFocusReason);
    pick(date);
    Q_EMIT dayClicked(date);
}

void BusinessCalendarWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    const QDate date = dateAt(event->position().toPoint());
    if (event->button() != Qt::LeftButton || !selectable(date)) {
        QWidget::mouseDoubleClickEvent(event);
        return;
    }
    if (date != value_)
        pick(date);
    Q_EMIT dayDoubleClicked(date);
}

void BusinessCalendarWidget::keyPressEvent(QKeyEvent* event)
{
    int step = 0;
    switch (event->key()) {
    case Qt::Key_Left:
        step = -1;
        break;
    case Qt::Key_Right:
        step = 1;
        break;
    case Qt::Key_Up:
        step = -7;
        break;
    case Qt::Key_Down:
        step = 7;
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    const QDate from = value_.isValid() ? value_ : first_;
    const QDate to = from.addDays(step);
    if (!selectable(to))
        return;
    if (to < first_ || to > lastShown())
        setFirstShown(step < 0 ? to : to.addMonths(1 - months_));
    setValue(to);
}

bool BusinessCalendarWidget::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const QString tip = captionOf(dateAt(help->pos()));
        if (tip.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), tip, this);
        return true;
    }
    return QWidget::event(event);
}

} // namespace lm
