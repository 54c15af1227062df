/*
 * Shows the fiscal year's twelve months in one calendar with a single closing button. Form_Load
 * queues the first Form_Activate and ties it to the MDI window's activation, so the range and the
 * holiday marks are worked out again from the settings and today's date at each activation.
 * Form_Unload opens the holiday settings screen on the way out.
 */
#include "reservations/ui/CalendarForm.h"

#include "base/files.h"
#include "controls/BusinessCalendarWidget.h"
#include "controls/button_focus.h"
#include "lmstool/ui/screen_close.h"
#include "platform/env/env.h"
#include "reservations/ui/calendar_view.h"
#include "reservations/ui/reserve_chain.h"
#include "settings/paths.h"

#include <QHBoxLayout>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace lm::reservations
{

CalendarForm::CalendarForm() : Screen(ScreenId::CalendarForm)
{
    togglesMenus = false;
    setWindowTitle(QStringLiteral("年間カレンダー"));
    auto* layout = new QVBoxLayout(this);
    imCalendar1 = new BusinessCalendarWidget(12, false, this);
    imCalendar1->setObjectName(QStringLiteral("imCalendar1"));
    imCalendar1->setCellSize(34, 24);
    layout->addWidget(imCalendar1);
    auto* row = new QHBoxLayout;
    row->addStretch();
    SSCommand1 = new QPushButton(QStringLiteral(" 終了"), this);
    SSCommand1->setObjectName(QStringLiteral("SSCommand1"));
    SSCommand1->setToolTip(QStringLiteral("年間カレンダーの表示を終了し休日設定に戻ります。"));
    (new ButtonFocusColour(this))->watch(SSCommand1);
    connect(SSCommand1, &QPushButton::clicked, this, [this] { Screen_Close(this); });
    row->addWidget(SSCommand1);
    layout->addLayout(row);
}

void CalendarForm::Form_Load()
{
    if (const QString f = Picture_Path(settings::paths().BmpDir, QStringLiteral("終了.gif")); !f.isEmpty())
        SSCommand1->setIcon(QIcon(f));
    // Queued to the event loop, so the first drawing runs after Form_Load has returned; later ones
    // come from the connection below, which needs the parent to be an MDI window by now.
    QTimer::singleShot(0, this, [this] { Form_Activate(); });
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        connect(sub, &QMdiSubWindow::aboutToActivate, this, [this] { Form_Activate(); });
}

void CalendarForm::Form_Activate()
{
    placeInArea(4);
    const HolidaySettings& s = holidaySettings();
    const QDate today = env::today();
    // The clamp keeps QDate valid for a month outside 1 to 12. Start month 4 gives 1 April to 31
    // March: twelve months on, then one day back.
    const QDate first(today.year(), std::clamp(s.FiscalStartMonth, 1, 12), 1);
    const QDate last = first.addMonths(12).addDays(-1);
    imCalendar1->setRange(first, last);
    imCalendar1->setFirstShown(first);
    // Today is selected when it lies in the fiscal year shown.
    Calendar_SetHolidays(*imCalendar1, today >= first && today <= last ? today : QDate(), QColor(64, 64, 64));
    SSCommand1->setFocus();
}

void CalendarForm::Form_Unload(int& cancel)
{
    (void)cancel;
    ReserveChain_Open(this, ScreenId::HolidaySetForm);
}

} // namespace lm::reservations
