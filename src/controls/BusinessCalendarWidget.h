#pragma once
// A month calendar of the business calendar: 1, 2 or 12 months (Sunday first, month titles in the
// Japanese era), day groups with their colours whose days show their captions as tooltips, weekly rest
// days by weekday and week of the month, a selected day or an ordered selection of several days, a badge
// per day (the reservation counts), and signals for a changed selection, a click, a double-click and a
// change of the months shown.

#include <QColor>
#include <QDate>
#include <QHash>
#include <QString>
#include <QVector>
#include <QWidget>
#include <array>
#include <optional>

class QToolButton;

namespace lm
{

class BusinessCalendarWidget : public QWidget
{
    Q_OBJECT
public:
    struct Day {
        QDate date;
        QString key;
        QString caption;
        bool substitute = false; // a holiday moved here from the Sunday before
    };
    // A group of days in one colour ("HW", "NH", "CH").
    struct DayStyle {
        QString key;
        QString caption;
        QColor fore;
        QVector<Day> days;
    };

    // months: 1, 2 or 12; with navigation, buttons step the months shown back and forth.
    explicit BusinessCalendarWidget(int months, bool navigation, QWidget* parent = nullptr);

    int monthCount() const { return months_; }
    // Cell size in pixels (the month screen's cells are 62 x 66).
    void setCellSize(int width, int height);

    // Day groups, drawn in order (later groups win where a day is in several).
    void clearStyles();
    void addStyle(const QString& key, const QString& caption, const QColor& fore);
    DayStyle* style(const QString& key);
    const QVector<DayStyle>& styles() const { return styles_; }
    void addDay(const QString& styleKey, const Day& day);
    // Removes day `position` (from 1) of a group.
    void removeDay(const QString& styleKey, int position);
    // The captions of the days of a date, joined by a line break ("" when none); a moved holiday's day
    // adds the substitute-holiday text, when one is set, as a line of its own.
    QString captionOf(const QDate& date) const;
    void setSubstituteHolidayText(const QString& text) { substituteText_ = text; }
    QString substituteHolidayText() const { return substituteText_; }
    // The groups holding a date (by key).
    QStringList stylesOf(const QDate& date) const;

    // Weekly rest days: weekday 1 (Sunday) .. 7, weeks of the month as bits 1..16, -1 every week.
    void setWeekRest(int weekday, int weeks);
    int weekRest(int weekday) const;
    bool isWeekRest(const QDate& date) const;
    // The weekday drawn with the Sunday look (its heading and rest days red).
    void setSundayLook(int weekday, bool on);
    bool sundayLook(int weekday) const;

    // The selected day; setting it shows its months when it lies outside them.
    QDate value() const { return value_; }
    void setValue(const QDate& date);
    // Several days at a time (clicks add a day, or take it out again); the selection keeps click order.
    void setMultiSelect(bool on);
    bool multiSelect() const { return multi_; }
    const QVector<QDate>& selection() const { return selection_; }
    void clearSelection();

    // Days outside the range cannot be chosen (an invalid bound: none).
    void setRange(const QDate& first, const QDate& last);
    QDate firstSelectable() const { return min_; }
    QDate lastSelectable() const { return max_; }
    // The first day of the first month shown, and the last day of the last.
    QDate firstShown() const { return first_; }
    QDate lastShown() const;
    void setFirstShown(const QDate& date);

    // A badge in a day's cell: a text (an empty text draws an empty box); none removes it.
    void setBadge(const QDate& date, const std::optional<QString>& text);
    std::optional<QString> badge(const QDate& date) const;
    void clearBadges();

    // Where a day is drawn, and the day under a point (invalid outside the days).
    QRect dayRect(const QDate& date) const;
    QDate dateAt(const QPoint& pos) const;

    QSize sizeHint() const override;

Q_SIGNALS:
    void valueChanged(const QDate& date);
    void dayClicked(const QDate& date);
    void dayDoubleClicked(const QDate& date);
    void monthsChanged(const QDate& firstShown);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int columns() const;
    QRect monthRect(int index) const;
    QDate monthOf(int index) const { return first_.addMonths(index); }
    bool selectable(const QDate& date) const;
    void pick(const QDate& date);
    void placeButtons();
    QColor foreOf(const QDate& date, bool& marked) const;

    int months_;
    int cellW_ = 28, cellH_ = 22;
    QVector<DayStyle> styles_;
    std::array<int, 8> weekRests_{};
    std::array<bool, 8> sundayLook_{};
    QDate value_, first_, min_, max_;
    bool multi_ = false;
    QVector<QDate> selection_;
    QHash<QDate, QString> badges_;
    QString substituteText_;
    QToolButton* prev_ = nullptr;
    QToolButton* next_ = nullptr;
};

} // namespace lm
