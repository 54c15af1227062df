/*
 * Builds a window with a two-month calendar and four buttons, writes the counts on the days as
 * badges, and opens a child screen from a button or a double click on a day. Form_Load queues the
 * first activation, which loads the holiday marks and then counts; until that is done a change of
 * month only records its first date. FirstShownDate and marks_ feed each count, so both must be
 * current before ReserveCount_Show runs. Opening a child clears the badges and suspends the
 * window, and restoreFromChild wakes it and counts again.
 */
#include "reservations/ui/ReserveMainForm.h"

#include "base/files.h"
#include "base/run_state.h"
#include "controls/BusinessCalendarWidget.h"
#include "controls/button_focus.h"
#include "lmstool/ui/form_dropdowns.h"
#include "lmstool/ui/screen_close.h"
#include "platform/env/env.h"
#include "reservations/reserve_month.h"
#include "reservations/ui/calendar_view.h"
#include "reservations/ui/reserve_chain.h"
#include "settings/paths.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace lm::reservations
{

ReserveMainForm::ReserveMainForm() : Screen(ScreenId::ReserveMainForm)
{
    setWindowTitle(QStringLiteral("予約管理"));
    ReserveMain_Opened(this);
    auto* layout = new QVBoxLayout(this);
    auto* frame = new QGroupBox(this);
    frame->setObjectName(QStringLiteral("SSFrame1"));
    auto* inner = new QVBoxLayout(frame);
    imCalendar1 = new BusinessCalendarWidget(2, true, frame);
    imCalendar1->setObjectName(QStringLiteral("imCalendar1"));
    inner->addWidget(imCalendar1);
    layout->addWidget(frame);
    auto* hint = new QHBoxLayout;
    Picture1 = new QLabel(this);
    SSPanel3 = new QLabel(
        QStringLiteral("カレンダーの日付をダブルクリックするとその日の予約スケジュールが表示されます。"),
        this);
    SSPanel3->setObjectName(QStringLiteral("SSPanel3"));
    hint->addWidget(Picture1);
    hint->addWidget(SSPanel3, 1);
    layout->addLayout(hint);
    const char16_t* captions[4] = {u"スケジュール", u"予約状況", u"休日設定", u" 終了"};
    const char16_t* tips[4] = {u"選択された日の予約スケジュールを表示します。",
                               u"選択された日の予約車両情報を表示します。", u"休日の設定を行ないます。",
                               u"予約管理を終了します。"};
    auto* row = new QHBoxLayout;
    auto* focusColour = new ButtonFocusColour(this);
    row->addStretch();
    for (int i = 0; i < 4; ++i) {
        auto* b = new QPushButton(QString::fromUtf16(captions[i]), this);
        b->setObjectName(QStringLiteral("SSCommand1_%1").arg(i));
        b->setToolTip(QString::fromUtf16(tips[i]));
        b->setMinimumWidth(110);
        connect(b, &QPushButton::clicked, this, [this, i] { SSCommand1_Click(i); });
        focusColour->watch(b);
        SSCommand1[size_t(i)] = b;
        row->addWidget(b);
    }
    layout->addLayout(row);
    // FirstShownDate is stored even before the first activation, but marks and counts wait for it.
    connect(imCalendar1, &BusinessCalendarWidget::monthsChanged, this, [this](const QDate& first) {
        FirstShownDate = first;
        if (firstActivation_)
            return;
        // Months of another year show that year's holidays.
        marks_ = Calendar_SetHolidays(*imCalendar1, QDate());
        ReserveCount_Show();
    });
    // The date is set first because SSCommand1_Click reads the day to open from the calendar's
    // value.
    connect(imCalendar1, &BusinessCalendarWidget::dayDoubleClicked, this, [this](const QDate& day) {
        imCalendar1->setValue(day);
        SSCommand1_Click(0);
    });
}

void ReserveMainForm::Form_Load()
{
    Form_LockDropDowns(this);
    if (const QString file = Picture_Path(settings::paths().BmpDir, QStringLiteral("終了.gif"));
        !file.isEmpty())
        SSCommand1[3]->setIcon(QIcon(file));
    if (const QString file = Picture_Path(settings::paths().BmpDir, QStringLiteral("注意.gif"));
        !file.isEmpty())
        Picture1->setPixmap(QPixmap(file));
    firstActivation_ = true;
    // Queued with a zero delay, so the activation runs from the event loop after Form_Load has
    // returned.
    QTimer::singleShot(0, this, [this] { Form_Activate(); });
}

void ReserveMainForm::Form_Activate()
{
    placeInArea(4);
    // Override cursors are stacked and each restore removes one, so the loop runs until none is
    // left.
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
    if (!firstActivation_ || closing_)
        return;
    marks_ = Calendar_SetHolidays(*imCalendar1, env::today());
    // A holiday moved from its Sunday says so in its tip.
    imCalendar1->setSubstituteHolidayText(QStringLiteral("振替休日"));
    FirstShownDate = imCalendar1->firstShown();
    // Cleared only after the calendar is set up, so a month change raised during that setup does
    // not count with unfinished marks.
    firstActivation_ = false;
    if (ReserveCount_Show())
        SSCommand1[0]->setFocus();
}

void ReserveMainForm::restoreFromChild(const std::optional<ReserveHandover>& handover)
{
    // Without a hand-over the one kept from the last opening stays in force.
    if (handover)
        handover_ = *handover;
    setEnabled(true);
    // Inside an MDI area the surrounding sub-window has to be shown, not just this widget.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        sub->showNormal();
    else
        show();
    if (firstActivation_)
        return;
    // Only the holiday settings can have changed the marks, so the other children skip the reload.
    if (ChildScreen == 4)
        marks_ = Calendar_SetHolidays(*imCalendar1, imCalendar1->value());
    ReserveCount_Show();
}

bool ReserveMainForm::ReserveCount_Show()
{
    // Cleared before the read, so a failed count leaves no old figures on the days.
    imCalendar1->clearBadges();
    const std::optional<QVector<DayPanel>> panels = ReserveCount_Read(FirstShownDate, 2, marks_);
    // No value means the read failed; an empty list is a valid result without badges. closing_ is
    // set at once so that Form_Activate stops early, while the close itself is queued to let the
    // calling handler finish first.
    if (!panels) {
        closing_ = true;
        QTimer::singleShot(0, this, [this] { Screen_Close(this); });
        return false;
    }
    for (const DayPanel& p : *panels)
        imCalendar1->setBadge(p.date, p.visible ? std::optional<QString>(p.caption()) : std::nullopt);
    return true;
}

void ReserveMainForm::SSCommand1_Click(int index)
{
    ReserveHandover& h = handover_;
    // A list state handed back by an earlier child must not carry over into this opening.
    h.ListRestore.reset();
    std::optional<ScreenOpening> opening;
    switch (index) {
    case 0:
        ChildScreen = 1;
        h.ReserveDate = imCalendar1->value();
        opening = Screen_Opening<ScreenId::ScheduleForm>(h);
        break;
    case 1:
        ChildScreen = 2;
        h.ListFromSchedule = false;
        h.ReserveDate = imCalendar1->value();
        opening = Screen_Opening<ScreenId::ReserveListForm>(h);
        break;
    case 2:
        ChildScreen = 4;
        opening = ScreenOpening(ScreenId::HolidaySetForm);
        break;
    case 3:
        applyOutcome(ScreenOutcome<>::close());
        return;
    default:
        return;
    }
    imCalendar1->clearBadges();
    // Each case that reaches this point has filled opening; the others have returned. The window
    // is suspended only if the chain reports success.
    if (ReserveChain_Open(this, *opening))
        Screen_Suspend(this);
}

void ReserveMainForm::Form_Unload(int& cancel)
{
    (void)cancel;
    closing_ = true;
}

} // namespace lm::reservations
